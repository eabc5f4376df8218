#pragma once

#include "presentation/animation/BindingInfo.h"

namespace game {

struct NamedBinding {
    std::string Name;
    BindingInfo Binding;
};

/// The bindings that a sequence offers its clips by name.
class Bindings final : public virtual Object {
public:
    int InspectorTest = 0;  ///< Kept for authoring tools.
    std::vector<NamedBinding> BindingsContainer;

    /// The empty binding for an unknown name.
    BindingInfo Get(std::string_view name) const;
    bool Has(std::string_view name) const;
    /// Changes an entry that is there; never adds one.
    void Set(std::string_view name, const BindingInfo& binding);
    bool TryGetValue(std::string_view name, BindingInfo& binding) const;
    BindingInfo operator[](std::string_view name) const { return Get(name); }
};

/// The binding of one clip.
struct Binding {
    std::string PresetName;  ///< A named binding of the sequence, which wins if the sequence has it.
    game::BindingInfo BindingInfo;

    /// Against the BindingContext.
    std::vector<Handle<Transform>> Resolve() const;
};

}
