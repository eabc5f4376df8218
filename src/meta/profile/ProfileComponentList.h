#pragma once

#include "meta/profile/ProfileComponentWithData.h"

#include <array>
#include <cstddef>
#include <vector>

namespace game {

class IProfileComponent;

#define PROFILE_SLOT(Slot, Type) class Type;  // NOLINT(bugprone-macro-parentheses): a type name
#include "meta/profile/ProfileComponents.def"
#undef PROFILE_SLOT

/// The slots of ProfileComponents.def, in their order.
enum class ProfileSlot {
#define PROFILE_SLOT(Slot, Type) Slot,
#include "meta/profile/ProfileComponents.def"
#undef PROFILE_SLOT
    Count
};

constexpr size_t ProfileSlotCount = static_cast<size_t>(ProfileSlot::Count);

/// One reference per component of a profile. The profile and every component base are such a list, filled by the
/// profile at its construction, so that any component reaches any sibling directly: `Resources().Spend(...)`.
/// The getter of a slot is defined by its component's PROFILE_COMPONENT line, so a caller includes the component's
/// header to use what it returns. A slot's component lives as long as its profile.
class ProfileComponentList : public ProfileComponentWithData {
public:
    /// The saved record of the whole profile (ProfileModel.h).
    class ProfileModel;

#define PROFILE_SLOT(Slot, Type) Type& Slot() const;
#include "meta/profile/ProfileComponents.def"
#undef PROFILE_SLOT

    /// The component of a slot; throws when the list was never filled or its profile is gone.
    IProfileComponent& SlotComponent(ProfileSlot slot) const;

    /// The component of a slot as one of the interfaces it implements. The modes stand above the meta-game, so meta
    /// asks a mode's component through an interface of its own rather than through the component's header. Throws
    /// std::bad_cast when the slot's component does not implement T.
    template <class T>
    T& SlotAs(ProfileSlot slot) const {
        return dynamic_cast<T&>(SlotComponent(slot));
    }

protected:
    ProfileComponentList() = default;
    ProfileComponentList(const ProfileComponentList&) = default;
    ~ProfileComponentList() = default;

private:
    friend class PlayerProfile;

    /// Entry i of the components belongs to slot i.
    void FillSlots(const std::vector<Ref<IProfileComponent>>& components);

    std::array<Handle<IProfileComponent>, ProfileSlotCount> _slots;
};

/// Makes components by slot. Each component registers itself with PROFILE_COMPONENT in its .cpp.
namespace ProfileComponentFactory {

using Create = Ref<IProfileComponent> (*)();

/// Throws when a component already registered for the slot.
bool Register(ProfileSlot slot, Create create);
/// A new component for the slot; throws when no component registered for it.
Ref<IProfileComponent> Make(ProfileSlot slot);
const char* SlotName(ProfileSlot slot);

}

}

/// In a component's .cpp, at namespace scope inside `namespace game`: registers the component for its slot and
/// defines the slot's getter.
#define PROFILE_COMPONENT(Slot, Type)                                                                                  \
    Type& ProfileComponentList::Slot() const {                                                                         \
        return static_cast<Type&>(SlotComponent(ProfileSlot::Slot)); /* NOLINT(bugprone-macro-parentheses) */          \
    }                                                                                                                  \
    [[maybe_unused]] static const bool ENGINE_JOIN(profileComponent, __COUNTER__) =                                    \
        ProfileComponentFactory::Register(ProfileSlot::Slot, []() -> Ref<IProfileComponent> { return New<Type>(); })

/// The same for a component with a saved model, `Type::Model`, kept in the saved record under Key. The model must
/// be described (DESCRIBE) under the name "Type::Model".
#define PROFILE_COMPONENT_WITH_MODEL(Slot, Type, Key)                                                                  \
    [[maybe_unused]] static const bool ENGINE_JOIN(profileModel, __COUNTER__) =                                        \
        ProfileComponentModelContainer::RegisterModel(Key, TypeOf<Type::Model>());                                     \
    PROFILE_COMPONENT(Slot, Type)
