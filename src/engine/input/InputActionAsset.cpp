/*
 * Looks up actions and bindings by name and decides which bindings each action reads. Reading a
 * map checks its bindings and gives each action those that carry its name. A later change of mask
 * or devices goes through Rebind, which filters the full lists of the maps and hands them out
 * again. The lists themselves stay whole, so the indices from FindBinding don't depend on the
 * filter.
 */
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
    FIELD(ControlSchemes);
}

namespace {

// Of several items with the same name, the first wins. The names are compared exactly, including
// case.
template <class T>
Ref<T> FindNamed(const std::vector<Ref<T>>& items, std::string_view name) {
    const auto found = std::ranges::find_if(items, [&](const Ref<T>& item) { return item->Name == name; });
    return found != items.end() ? *found : nullptr;
}

// An empty field in the mask accepts anything, so a mask with only Action set matches all bindings
// of that action, and an empty mask matches every binding.
bool Matches(const InputBinding& mask, const InputBinding& binding) {
    const auto fits = [](const std::string& wanted, const std::string& own) { return wanted.empty() || wanted == own; };
    return fits(mask.Name, binding.Name) && fits(mask.Path, binding.Path) && fits(mask.Action, binding.Action);
}

// Erasing keeps the order of the bindings, on which composites rely: their parts must still follow
// them. An action without bindings gets an empty list, which replaces its earlier controls.
void HandOut(const std::vector<InputBinding>& bindings, const std::vector<Ref<InputAction>>& actions) {
    for (const Ref<InputAction>& action : actions) {
        std::vector<InputBinding> own = bindings;
        std::erase_if(own, [&](const InputBinding& binding) { return binding.Action != action->Name; });
        action->SetBindings(own);
    }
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

// One enabled action is enough, so this can be true after a single action was enabled on its own.
// A map without actions is never enabled.
bool InputActionMap::IsEnabled() const {
    return std::ranges::any_of(Actions, [](const Ref<InputAction>& action) { return action->IsEnabled(); });
}

Ref<InputAction> InputActionMap::FindAction(std::string_view name) const {
    return FindNamed(Actions, name);
}

void InputActionMap::AfterRead() {
    // HandOut would silently pass over a binding whose action doesn't exist, so a misspelt name is
    // caught here first.
    for (const InputBinding& binding : Bindings) {
        if (!FindAction(binding.Action)) {
            Throw("The map " + Name + " has no action \"" + binding.Action + "\"");
        }
    }
    HandOut(Bindings, Actions);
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

// "Hero/Move" is split at its first slash, index 4, into the map "Hero" and the action "Move". A
// bare "Move" gives the first action of that name in the order of the maps.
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

// Compares addresses, not names: an equal action of another asset isn't contained.
bool InputActionAsset::Contains(const InputAction& action) const {
    return std::ranges::any_of(Actions(), [&](const Ref<InputAction>& own) { return own == &action; });
}

// The index counts through all maps: if the first map has 3 bindings, the first binding of the
// second map is 3.
int InputActionAsset::FindBinding(const InputBinding& mask) const {
    const std::vector<InputBinding> all = Bindings();
    const auto found = std::ranges::find_if(all, [&](const InputBinding& binding) { return Matches(mask, binding); });
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

void InputActionAsset::SetBindingMask(InputBinding mask) {
    _bindingMask = std::move(mask);
    Rebind();
}

void InputActionAsset::SetDevices(std::vector<std::string> devices) {
    _devices = std::move(devices);
    Rebind();
}

// A binding has to pass both the mask and the device list. With the devices {"Gamepad"},
// "<Gamepad>/leftStick" is read and "<Keyboard>/w" is not.
bool InputActionAsset::IsRead(const InputBinding& binding) const {
    const auto hasControl = [&](const std::string& device) { return binding.Path.starts_with("<" + device + ">"); };
    return Matches(_bindingMask, binding) && (_devices.empty() || std::ranges::any_of(_devices, hasControl));
}

void InputActionAsset::Rebind() {
    for (const Ref<InputActionMap>& map : Maps) {
        // Starting from the complete list each time brings back the controls that an earlier,
        // narrower filter removed.
        std::vector<InputBinding> read = map->Bindings;
        // A composite's own path, "2DVector", names no device, so it would fail a device filter
        // and leave its parts without a head. It stays, and its parts are judged one by one; with
        // none left it reads as zero.
        std::erase_if(read, [&](const InputBinding& binding) { return !binding.IsComposite && !IsRead(binding); });
        HandOut(read, map->Actions);
    }
}

}
