/*
 * Turns the touches of one finger into a direction. A finger that lands clear of the UI puts base
 * and knob under it, its moves drag the knob, and its lift hides both. _currentFinger holds its id
 * from landing to lifting, so other fingers are ignored meanwhile. Touch points pass through
 * LocalPointOf first, so that they share the parent's units with MovementRange.
 */
#include "battle/runtime/hero/NewOnScreenStick.h"

#include "engine/input/Finger.h"
#include "engine/input/Touch.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/EventSystem.h"

namespace game {

DESCRIBE(NewOnScreenStick, Component) {
    FIELD(Panel);
    FIELD(Stick);
    FIELD(MovementRange);
}

void NewOnScreenStick::CheckContent() const {
    // HandleFingerMove divides by the range, so zero must not get that far.
    if (MovementRange <= 0.0f) {
        Throw("MovementRange must be above 0");
    }
}

void NewOnScreenStick::WhenEnabled() {
    Touch::OnFingerDown().Add(this, &NewOnScreenStick::HandleFingerDown);
    Touch::OnFingerMove().Add(this, &NewOnScreenStick::HandleFingerMove);
    Touch::OnFingerUp().Add(this, &NewOnScreenStick::HandleFingerUp);
}

void NewOnScreenStick::WhenDisabled() {
    Touch::OnFingerDown().RemoveAll(this);
    Touch::OnFingerMove().RemoveAll(this);
    Touch::OnFingerUp().RemoveAll(this);
    Release();
}

void NewOnScreenStick::HandleFingerDown(const Finger& finger) {
    if (_currentFinger) {
        return;
    }
    EventSystem::RaycastAll(finger.Position, _clickResults);
    const std::optional<Vector2> point = LocalPointOf(finger);
    // A hit means that the finger is on some part of the UI, which keeps the touch for itself.
    if (!_clickResults.empty() || !point) {
        return;
    }
    _currentFinger = finger.Id;
    _pointerDownPos = *point;
    Panel->SetAnchoredPosition(*point);
    Stick->SetAnchoredPosition(*point);
    Show(true);
}

void NewOnScreenStick::HandleFingerMove(const Finger& finger) {
    // An empty _currentFinger equals no id, so moves of a finger that was turned away at landing
    // end here too.
    if (_currentFinger != finger.Id) {
        return;
    }
    if (const std::optional<Vector2> point = LocalPointOf(finger)) {
        // With a range of 50, a drag of (60, 80) is 100 long and is cut to (30, 40), which makes
        // the direction (0.6, 0.8).
        const Vector2 delta = (*point - _pointerDownPos).ClampedMagnitude(MovementRange);
        Stick->SetAnchoredPosition(_pointerDownPos + delta);
        Direction = delta / MovementRange;
        Report();
    }
}

void NewOnScreenStick::HandleFingerUp(const Finger& finger) {
    if (_currentFinger == finger.Id) {
        // Release comes first, as it zeroes the direction that Report then sends.
        Release();
        Report();
    }
}

std::optional<Vector2> NewOnScreenStick::LocalPointOf(const Finger& finger) const {
    return CanvasSpace::ScreenToLocal(*GetTransform().Parent(), finger.Position);
}

void NewOnScreenStick::Show(bool shown) {
    Panel->SetActive(shown);
    Stick->SetActive(shown);
}

void NewOnScreenStick::Release() {
    _currentFinger.reset();
    Direction = Vector2::Zero;
    Show(false);
}

void NewOnScreenStick::Report() const {
    if (_onDirectionChanged) {
        _onDirectionChanged(Direction);
    }
}

}
