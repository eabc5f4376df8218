#include "engine/input/InputActionAsset.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

namespace engine {

DESCRIBE(InputActionMap) {
    FIELD(Name);
    FIELD(Actions);
    FIELD(Bindings);
}

DESCRIBE(InputActionAsset, Asset) {
    FIELD(Name);
    FIELD(Maps);
}

namespace {

template <class T>
Ref<T> FindNamed(const std::vector<Ref<T>>& items, std::string_view name) {
    const auto found = std::ranges::find_if(items, [&](const Ref<T>& item) { return item->Name == name; });
    return found != items.end() ? *found : nullptr;
}

}

void InputActionMap::Enable() {
    for (const Ref<InputAction>& action : Actions) {
        action->Enable();
    }
}

void InputActionMap::Disable() {
    for (const Ref<InputAction>& action : Actions) {
        action->Disable();
    }
}

bool InputActionMap::IsEnabled() const {
    return std::ranges::any_of(Actions, [](const Ref<InputAction>& action) { return action->IsEnabled(); });
}

Ref<InputAction> InputActionMap::FindAction(std::string_view name) const {
    return FindNamed(Actions, name);
}

void InputActionMap::AfterRead() {
    for (const InputBinding& binding : Bindings) {
        if (!FindAction(binding.Action)) {
            Throw("The map " + Name + " has no action \"" + binding.Action + "\"");
        }
    }
    for (const Ref<InputAction>& action : Actions) {
        std::vector<InputBinding> own = Bindings;
        std::erase_if(own, [&](const InputBinding& binding) { return binding.Action != action->Name; });
        action->SetBindings(own);
    }
}

Ref<InputActionAsset> InputActionAsset::FromJson(std::string_view text) {
    return Assets::Parse<InputActionAsset>(text);
}

void InputActionAsset::Enable() {
    for (const Ref<InputActionMap>& map : Maps) {
        map->Enable();
    }
}

void InputActionAsset::Disable() {
    for (const Ref<InputActionMap>& map : Maps) {
        map->Disable();
    }
}

Ref<InputActionMap> InputActionAsset::FindActionMap(std::string_view name) const {
    return FindNamed(Maps, name);
}

Ref<InputAction> InputActionAsset::FindAction(std::string_view name) const {
    const std::size_t slash = name.find('/');
    if (slash == name.npos) {
        return FindNamed(Actions(), name);
    }
    const Ref<InputActionMap> map = FindActionMap(name.substr(0, slash));
    return map ? map->FindAction(name.substr(slash + 1)) : nullptr;
}

std::vector<Ref<InputAction>> InputActionAsset::Actions() const {
    std::vector<Ref<InputAction>> actions;
    for (const Ref<InputActionMap>& map : Maps) {
        actions.insert(actions.end(), map->Actions.begin(), map->Actions.end());
    }
    return actions;
}

std::vector<InputBinding> InputActionAsset::Bindings() const {
    std::vector<InputBinding> bindings;
    for (const Ref<InputActionMap>& map : Maps) {
        bindings.insert(bindings.end(), map->Bindings.begin(), map->Bindings.end());
    }
    return bindings;
}

bool InputActionAsset::Contains(const InputAction& action) const {
    return std::ranges::any_of(Actions(), [&](const Ref<InputAction>& own) { return own == &action; });
}

}
