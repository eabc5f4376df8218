/*
 * Runs once at the start of a frame and turns finger and wheel input into events for UI objects. A
 * finger that begins gets a PointerPress, which is fed the finger's later states and erased when
 * it ends; the wheel goes straight to a handler found from the topmost hit. The switch, the
 * selection and the presses are file-wide state that the public functions share with this frame
 * step. Hit tests bring the layout up to date first.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Pointer.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/PointerPress.h"

#include <algorithm>

namespace engine {

using PointerHandlers::Nearest;
using PointerHandlers::Send;

namespace {

bool isEnabled = true;
Subscription enableOnLoad = Subscription::None;
Handle<SceneObject> selected;
std::vector<PointerPress> presses;

ON_RESET {
    isEnabled = true;
    enableOnLoad = Subscription::None;
    selected = nullptr;
    presses.clear();
}

void Follow(const Finger& finger) {
    if (finger.Phase == FingerPhase::Began) {
        presses.emplace_back().Begin(finger);
        return;
    }
    const auto press = std::ranges::find(presses, finger.Id, &PointerPress::FingerId);
    // A finger whose press was dropped while events were off is ignored until it begins anew.
    if (press == presses.end()) {
        return;
    }
    // Moved before it is ended, so the press has the finger's last state when it finishes.
    press->Move(finger);
    if (finger.Phase == FingerPhase::Ended) {
        // The switch is read again here because a handler called during this frame may have turned
        // it off.
        press->End(!finger.Cancelled && isEnabled);
        presses.erase(press);
    }
}

void FollowWheel() {
    if (Pointer::Wheel() == Vector2::Zero) {
        return;
    }
    PointerEvent event;
    event.PointerId = MouseFingerId;
    event.Position = Pointer::Position();
    event.ScrollDelta = Pointer::Wheel();
    Nearest<IScrollHandler>(EventSystem::Raycast(event.Position).Target,
                            [&](IScrollHandler& handler) { return handler.OnScroll(event); });
}

void SendPointerEvents() {
    if (selected && !selected->IsActiveInHierarchy()) {
        // An object that became inactive loses the selection without OnDeselect.
        selected = nullptr;
    }
    if (!isEnabled) {
        // The presses are moved out before they are cancelled, so handlers that run meanwhile
        // cannot disturb the loop. This happens at the next frame step, not inside SetEnabled.
        for (PointerPress& press : std::exchange(presses, {})) {
            press.End(false);
        }
        return;
    }
    for (const Finger& finger : Pointer::Fingers()) {
        Follow(finger);
    }
    FollowWheel();
}

FRAME_SYSTEM(BeginFrame, 100, SendPointerEvents);

}

bool EventSystem::IsEnabled() {
    return isEnabled;
}

void EventSystem::SetEnabled(bool enabled) {
    isEnabled = enabled;
    // Drops an earlier subscription first, so turning events off twice leaves one. The callback
    // passes through here as well, which makes it fire once per switching off.
    Scenes::OnLoaded().Remove(std::exchange(enableOnLoad, Subscription::None));
    if (!enabled) {
        enableOnLoad = Scenes::OnLoaded().Add([] { SetEnabled(true); });
    }
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    // Pending layout changes are applied first, or the hits would be judged by outdated
    // rectangles.
    Layout::RebuildAll();
    CanvasRaycaster::FindHits(screenPoint, results);
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) {
    std::vector<RaycastResult> results;
    RaycastAll(screenPoint, results);
    return results.empty() ? RaycastResult{} : results.front();
}

bool EventSystem::IsOverUI(Vector2 screenPoint) {
    return static_cast<bool>(Raycast(screenPoint).Target);
}

Handle<SceneObject> EventSystem::ClickHandlerOf(Handle<SceneObject> object) {
    return Nearest<IPointerClickHandler>(object);
}

Handle<SceneObject> EventSystem::Selected() {
    return selected;
}

void EventSystem::SetSelected(Handle<SceneObject> object) {
    if (object == selected) {
        return;
    }
    // `selected` already holds the new object while OnDeselect runs, so a handler can read it or
    // call SetSelected itself.
    Send<ISelectHandler>(std::exchange(selected, object), [](ISelectHandler& handler) { handler.OnDeselect(); });
    // The one that lost the selection may have taken it back or passed it on.
    if (selected == object) {
        Send<ISelectHandler>(object, [](ISelectHandler& handler) { handler.OnSelect(); });
    }
}

bool EventSystem::SendPointerDown(Handle<SceneObject> target, PointerEvent& event) {
    return Send<IPointerDownHandler>(target, [&](IPointerDownHandler& handler) { handler.OnPointerDown(event); });
}

bool EventSystem::SendPointerUp(Handle<SceneObject> target, PointerEvent& event) {
    return Send<IPointerUpHandler>(target, [&](IPointerUpHandler& handler) { handler.OnPointerUp(event); });
}

bool EventSystem::SendPointerClick(Handle<SceneObject> target, PointerEvent& event) {
    return Send<IPointerClickHandler>(target, [&](IPointerClickHandler& handler) { handler.OnPointerClick(event); });
}

}
