#include "meta/profile/ProfileComponentList.h"

#include "engine/object/Error.h"
#include "meta/profile/IProfileComponent.h"

namespace game {

namespace {

constexpr std::array<const char*, ProfileSlotCount> SlotNames = {
#define PROFILE_SLOT(Slot, Type) #Slot,
#include "meta/profile/ProfileComponents.def"
#undef PROFILE_SLOT
};

/// Filled while the program starts and never reset: registrations are part of the code, not of a run.
std::array<ProfileComponentFactory::Create, ProfileSlotCount>& Creators() {
    static std::array<ProfileComponentFactory::Create, ProfileSlotCount> creators{};
    return creators;
}

}

IProfileComponent& ProfileComponentList::SlotComponent(ProfileSlot slot) const {
    return *_slots.at(static_cast<size_t>(slot));
}

void ProfileComponentList::FillSlots(const std::vector<Ref<IProfileComponent>>& components) {
    for (size_t index = 0; index < _slots.size(); ++index) {
        _slots[index] = components.at(index);
    }
}

namespace ProfileComponentFactory {

/// A slot has one component: a second registration would silently replace the first one's.
bool Register(ProfileSlot slot, Create create) {
    Create& registered = Creators().at(static_cast<size_t>(slot));
    if (registered) {
        Throw(std::string("A component is already registered for the profile slot ") + SlotName(slot));
    }
    registered = create;
    return true;
}

Ref<IProfileComponent> Make(ProfileSlot slot) {
    const Create create = Creators().at(static_cast<size_t>(slot));
    if (!create) {
        Throw(std::string("No component is registered for the profile slot ") + SlotName(slot));
    }
    return create();
}

const char* SlotName(ProfileSlot slot) {
    return SlotNames.at(static_cast<size_t>(slot));
}

}

}
