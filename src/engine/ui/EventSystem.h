#pragma once

#include "engine/ui/PointerEvent.h"

#include <vector>

/// Turns fingers, the mouse and its wheel into pointer events at the start of each frame. It needs no scene object.
namespace engine::EventSystem {

/// While it is off, presses in progress are cancelled and nothing is sent. Loading a scene switches it on.
bool IsEnabled();
void SetEnabled(bool enabled);

/// Replaces `results` with every graphic that catches a pointer at the screen point, the topmost first.
void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);
/// The topmost of them; its Target is empty when there is none.
RaycastResult Raycast(Vector2 screenPoint);
bool IsOverUI(Vector2 screenPoint);
/// The object that a tap on this one clicks: itself or one above it. Empty when there is none.
Handle<SceneObject> ClickHandlerOf(Handle<SceneObject> object);

/// The control that has the keyboard. A press anywhere else clears it.
Handle<SceneObject> Selected();
void SetSelected(Handle<SceneObject> object);

/// Synthetic events, for the running handlers on exactly this object. False when it has none.
bool SendPointerDown(Handle<SceneObject> target, PointerEvent& event);
bool SendPointerUp(Handle<SceneObject> target, PointerEvent& event);
bool SendPointerClick(Handle<SceneObject> target, PointerEvent& event);

}
