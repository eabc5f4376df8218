/*
 * Turns one finger's press, movement and release into handler calls. Begin raycasts and picks the
 * objects for the press and the click; Move waits until the finger leaves the threshold, then
 * gives the gesture to the nearest object that accepts the drag; End sends the release, a click if
 * it is still due, and the end of the drag. Begin does not reset the drag state, so each press
 * needs a fresh object.
 */
#include "engine/ui/PointerPress.h"

#include "engine/input/Finger.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

using PointerHandlers::Nearest;
using PointerHandlers::Send;

namespace {

constexpr float DragThresholdOfScreenHeight = 0.01f;

void DeselectUnlessHit(Handle<SceneObject> hit) {
    const Handle<SceneObject> selected = EventSystem::Selected();
    if (selected && !(hit && hit->GetTransform().IsChildOf(selected->GetTransform()))) {
        EventSystem::SetSelected(nullptr);
    }
}

/// Of two objects on the way up from the same graphic, the one that is met first.
Handle<SceneObject> Nearer(Handle<SceneObject> a, Handle<SceneObject> b) {
    return a && (!b || a->GetTransform().IsChildOf(b->GetTransform())) ? a : b;
}

}

void PointerPress::Begin(const Finger& finger) {
    const RaycastResult hit = EventSystem::Raycast(finger.Position);
    _event.PointerId = finger.Id;
    _event.Position = finger.Position;
    _event.PressPosition = finger.Position;
    _event.PressCamera = hit.Camera;
    _event.RawPressed = hit.Target;
    _event.EligibleForClick = true;
    _event.ClickCount = 1;
    _clickTarget = Nearest<IPointerClickHandler>(hit.Target);
    _event.Pressed = Nearer(Nearest<IPointerDownHandler>(hit.Target), Nearest<IPointerUpHandler>(hit.Target));
    if (!_event.Pressed) {
        _event.Pressed = _clickTarget;
    }

    // Done before the press is sent, so that a selection made in OnPointerDown stays.
    DeselectUnlessHit(hit.Target);
    EventSystem::SendPointerDown(_event.Pressed, _event);
    // Handlers on the way up are told in turn until one clears UsesDragThreshold, so a press on
    // nested scroll views stops the outer one too.
    Nearest<IDragHandler>(hit.Target, [&](IDragHandler& handler) {
        handler.OnPotentialDrag(_event);
        return !_event.UsesDragThreshold;
    });
}

void PointerPress::Move(const Finger& finger) {
    _event.Delta = finger.Position - _event.Position;
    _event.Position = finger.Position;
    if (_event.Delta == Vector2::Zero) {
        return;
    }
    if (!_isDragging && HasLeftThreshold()) {
        TryBeginDrag();
    }
    Send<IDragHandler>(_event.Dragged, [&](IDragHandler& handler) { handler.OnDrag(_event); });
}

void PointerPress::End(bool mayClick) {
    // Judged before the release runs, which may change what lies under the finger.
    const bool clicks = mayClick && _event.EligibleForClick && _clickTarget &&
                        EventSystem::ClickHandlerOf(EventSystem::Raycast(_event.Position).Target) == _clickTarget;
    EventSystem::SendPointerUp(_event.Pressed, _event);
    if (clicks) {
        EventSystem::SendPointerClick(_clickTarget, _event);
    }
    Send<IDragHandler>(_event.Dragged, [&](IDragHandler& handler) { handler.OnEndDrag(_event); });
}

bool PointerPress::HasLeftThreshold() const {
    // On a screen 1080 pixels high the finger must get 10.8 pixels away; a threshold of 0 lets the
    // first movement through.
    const float threshold = _event.UsesDragThreshold ? DragThresholdOfScreenHeight * Screen::Size().Y : 0;
    return Vector2::Distance(_event.Position, _event.PressPosition) >= threshold;
}

void PointerPress::TryBeginDrag() {
    _event.Dragged =
        Nearest<IDragHandler>(_event.RawPressed, [&](IDragHandler& handler) { return handler.AcceptsDrag(_event); });
    // The drag stays open: the next movement beyond the threshold asks again.
    if (!_event.Dragged) {
        return;
    }
    _isDragging = true;
    if (_event.Pressed != _event.Dragged) {
        // Emptied before the call, so that End does not send this object a second release.
        EventSystem::SendPointerUp(std::exchange(_event.Pressed, nullptr), _event);
    }
    // An object that takes the drag itself can still be clicked when the finger lifts over it.
    if (_clickTarget != _event.Dragged) {
        _event.EligibleForClick = false;
    }
    Send<IDragHandler>(_event.Dragged, [&](IDragHandler& handler) { handler.OnBeginDrag(_event); });
}

}
