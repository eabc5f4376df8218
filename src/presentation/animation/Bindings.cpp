/*
 * Stores the bindings that a sequence offers by name and resolves the binding of a single clip.
 * Lookups go through the list from the front, so the first of two entries with the same name wins.
 * Binding::Resolve reads the owner and the named bindings from the shared BindingContext, which
 * must be set before it is called.
 */
#include "presentation/animation/Bindings.h"

#include "engine/reflect/Describe.h"
#include "presentation/animation/BindingContext.h"

namespace game {

DESCRIBE(NamedBinding) {
    FIELD(Name);
    FIELD(Binding);
    // Accepts a pair such as ["Title", "Panel/Title"] as name and binding.
    type.Shorthand([](const Json& value) {
        return value.IsArray() && value.Size() == 2
                   ? Json::MakeObject({{"Name", value.At(0)}, {"Binding", value.At(1)}})
                   : Json();
    });
}

DESCRIBE(Bindings) {
    FIELD(InspectorTest);
    FIELD(BindingsContainer);
    type.Shorthand("BindingsContainer");
}

DESCRIBE(Binding) {
    FIELD(PresetName);
    FIELD(BindingInfo);
    // "@Title" refers to the named binding "Title"; any other value is handed on whole as the
    // clip's own BindingInfo.
    type.Shorthand([](const Json& value) {
        if (value.IsText() && value.AsText().starts_with('@')) {
            return Json::MakeObject({{"PresetName", value.AsText().substr(1)}});
        }
        return Json::MakeObject({{"BindingInfo", value}});
    });
}

BindingInfo Bindings::Get(std::string_view name) const {
    const auto entry = std::ranges::find(BindingsContainer, name, &NamedBinding::Name);
    return entry != BindingsContainer.end() ? entry->Binding : BindingInfo();
}

bool Bindings::Has(std::string_view name) const {
    return std::ranges::find(BindingsContainer, name, &NamedBinding::Name) != BindingsContainer.end();
}

void Bindings::Set(std::string_view name, const BindingInfo& binding) {
    const auto entry = std::ranges::find(BindingsContainer, name, &NamedBinding::Name);
    if (entry != BindingsContainer.end()) {
        entry->Binding = binding;
    }
}

// Overwrites the output even on a miss, with the empty binding, so the caller must go by the
// result.
bool Bindings::TryGetValue(std::string_view name, BindingInfo& binding) const {
    binding = Get(name);
    return Has(name);
}

std::vector<Handle<Transform>> Binding::Resolve() const {
    const Ref<Bindings>& named = BindingContext::Bindings;
    game::BindingInfo preset;
    // If the sequence lacks the preset, the clip falls back to its own BindingInfo.
    const bool usesPreset = !PresetName.empty() && named && named->TryGetValue(PresetName, preset);
    return (usesPreset ? preset : BindingInfo).Resolve(BindingContext::Owner);
}

}
