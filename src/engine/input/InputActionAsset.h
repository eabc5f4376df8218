#pragma once

#include "engine/input/InputAction.h"
#include "engine/reflect/Asset.h"

namespace engine {

/// Actions that are switched on and off together, with their bindings.
class InputActionMap final : public virtual Object {
public:
    std::string Name;
    std::vector<Ref<InputAction>> Actions;
    std::vector<InputBinding> Bindings;

    void Enable();
    void Disable();
    /// Whether any of its actions is.
    bool IsEnabled() const;

    /// Empty when there is none of that name.
    Ref<InputAction> FindAction(std::string_view name) const;

    /// Hands each action its bindings. Throws for a binding that makes no sense.
    void AfterRead();
};

/// A set of action maps, all disabled at first. As text:
///
///     { "Name": "Controls", "Maps": [{ "Name": "Hero", "Actions": [{ "Name": "Move" }], "Bindings": [
///         { "Action": "Move", "Path": "<Gamepad>/leftStick", "Processors": "NormalizeVector2" },
///         { "Action": "Move", "Path": "2DVector", "IsComposite": true },
///         { "Action": "Move", "Path": "<Keyboard>/w", "Name": "up", "IsPartOfComposite": true } ] }] }
class InputActionAsset final : public Asset {
public:
    std::string Name;
    std::vector<Ref<InputActionMap>> Maps;
    std::vector<std::string> ControlSchemes;  ///< Their names.

    /// Throws all that is wrong with the text.
    static Ref<InputActionAsset> FromJson(std::string_view text);

    void Enable();
    void Disable();

    /// These are empty when there is none. An action's name is "Move" or "Hero/Move".
    Ref<InputActionMap> FindActionMap(std::string_view name) const;
    Ref<InputAction> FindAction(std::string_view name) const;

    /// Those of all maps, in order.
    std::vector<Ref<InputAction>> Actions() const;
    std::vector<InputBinding> Bindings() const;
    bool Contains(const InputAction& action) const;
    /// The index in Bindings of the first with the mask's name, path and action, as far as it has them; or else -1.
    int FindBinding(const InputBinding& mask) const;

    /// Only the controls whose bindings match it are read. An empty one matches all.
    const InputBinding& BindingMask() const { return _bindingMask; }
    void SetBindingMask(InputBinding mask);
    /// Only the controls of these devices are read: "Keyboard", "Gamepad". None means all.
    const std::vector<std::string>& Devices() const { return _devices; }
    void SetDevices(std::vector<std::string> devices);

private:
    bool IsRead(const InputBinding& binding) const;
    void Rebind();

    InputBinding _bindingMask;
    std::vector<std::string> _devices;
};

}
