/*
 * Turns the controls of an action into one value and raises its events as that value changes.
 * UpdateAll raises a shared event to which enabled actions subscribe; Update then reads the
 * controls and passes a reading that differs from the last one to ChangeTo, which picks the
 * events. Disable goes through ChangeTo as well, so an action in use ends with Canceled.
 */
#include "engine/input/InputAction.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

namespace engine {

DESCRIBE_ENUM(InputActionType, Value, Button);

DESCRIBE(InputAction) {
    FIELD(Name);
    FIELD(Type);
    FIELD(InitialStateCheck);
}

namespace {

// Two controls at full deflection differ by rounding alone.
constexpr float TakeOverMargin = 0.001f;

/// Raised in each frame; the enabled actions are its subscribers.
Event<> updates;

}

ON_RESET {
    updates.Clear();
}

// The index goes back to 0 because the old one may lie beyond the end of the new list.
void InputAction::SetBindings(std::span<const InputBinding> bindings) {
    _controls = ResolveBindings(bindings);
    _controlInUse = 0;
}

void InputAction::Enable() {
    if (_enabled) {
        return;
    }
    _enabled = true;
    // From a zero baseline, a key already held differs at the first update and starts the action.
    // Otherwise the present reading is the baseline, and that key counts only once the reading
    // changes.
    _lastRead = InitialStateCheck ? Vector2::Zero : ReadControls();
    updates.Add(this, &InputAction::Update);
}

void InputAction::Disable() {
    _enabled = false;
    updates.Remove(this, &InputAction::Update);
    ChangeTo(Vector2::Zero);
}

void InputAction::UpdateAll() {
    updates.Raise();
}

Vector2 InputAction::ReadControls() {
    // Beginning with the control in use lets it keep its place among equals: at 1.0 against 1.0,
    // no other exceeds it by the margin.
    Vector2 strongest = _controls.empty() ? Vector2::Zero : _controls[_controlInUse]();
    for (std::size_t index = 0; index < _controls.size(); ++index) {
        const Vector2 value = _controls[index]();
        if (value.Magnitude() > strongest.Magnitude() + TakeOverMargin) {
            strongest = value;
            _controlInUse = index;
        }
    }
    return strongest;
}

void InputAction::Update() {
    const Vector2 value = ReadControls();
    if (_enabled && value != _lastRead) {
        _lastRead = value;
        Guard([&] { ChangeTo(value); });
    }
}

void InputAction::ChangeTo(Vector2 value) {
    // The value is stored before any event is raised, so a subscriber that calls ReadValue sees
    // the new one.
    const bool wasAtRest = std::exchange(_value, value) == Vector2::Zero;
    if (value == Vector2::Zero) {
        if (!wasAtRest) {
            Canceled.Raise({InputActionPhase::Canceled, value});
        }
        return;
    }
    if (wasAtRest) {
        Started.Raise({InputActionPhase::Started, value});
    }
    // A subscriber to Started may have disabled the action, which has then raised Canceled
    // already; Performed must not follow that.
    if (_enabled && (wasAtRest || Type == InputActionType::Value)) {
        Performed.Raise({InputActionPhase::Performed, value});
    }
}

}
