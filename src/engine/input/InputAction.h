#pragma once

#include "engine/input/InputBinding.h"
#include "engine/object/Event.h"

namespace engine {

enum class InputActionType { Value, Button };
enum class InputActionPhase { Started, Performed, Canceled };

/// What an action tells its subscribers.
struct InputContext {
    InputActionPhase Phase = InputActionPhase::Performed;
    Vector2 Value;  ///< Zero when canceled.
};

/// Something the player can do, whichever of its controls is used; the one pushed furthest wins, and of equals the
/// one in use. The events are raised as a frame begins.
class InputAction final : public virtual Object {
public:
    std::string Name;
    InputActionType Type = InputActionType::Value;
    /// Whether a control that is already held when the action is enabled counts.
    bool InitialStateCheck = true;

    Event<const InputContext&> Started;    ///< It left rest.
    Event<const InputContext&> Performed;  ///< After Started, and for a Value at each change from then on.
    Event<const InputContext&> Canceled;   ///< It came back to rest, or was disabled while in use.

    /// Throws for a binding that makes no sense.
    void SetBindings(std::span<const InputBinding> bindings);

    void Enable();
    void Disable();
    bool IsEnabled() const { return _enabled; }
    Vector2 ReadValue() const { return _value; }

    /// For InputFeed, once the devices are up to date.
    static void UpdateAll();

private:
    Vector2 ReadControls();
    void Update();
    void ChangeTo(Vector2 value);

    std::vector<ControlReader> _controls;
    std::size_t _controlInUse = 0;
    Vector2 _value;
    Vector2 _lastRead;
    bool _enabled = false;
};

}
