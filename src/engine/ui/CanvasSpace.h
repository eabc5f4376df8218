#pragma once

#include "engine/math/Rect.h"
#include "engine/object/Handle.h"

#include <optional>

namespace engine {

class Camera;
class RectTransform;
class SceneItem;
class Transform;

/// Between UI elements and the screen, whose points are pixels from the bottom left. An empty camera means the
/// overlay, where world coordinates are screen pixels.
namespace CanvasSpace {

/// The camera through which the item's canvas is seen; empty in an overlay and without a canvas.
Handle<Camera> CameraOf(const SceneItem& item);

Vector2 WorldToScreen(Vector3 worldPoint, Handle<Camera> camera);
/// Where the screen point meets the transform's plane, in its local space. None when it does not.
std::optional<Vector2> ScreenToLocal(const Transform& transform, Vector2 screenPoint, Handle<Camera> camera);
/// The same through the camera of the transform's own canvas.
std::optional<Vector2> ScreenToLocal(const Transform& transform, Vector2 screenPoint);
bool ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, Handle<Camera> camera);

/// The upright box around the rectangle, in the local space of another transform.
Rect BoundsIn(const RectTransform& rect, const Transform& space);
/// The upright box around an element on the screen. None when it is under no canvas. A label without a rectangle
/// gives that of its text.
std::optional<Rect> ScreenRect(const SceneItem& item);
/// What the screen and the masks above it leave of ScreenRect. None when that is nothing, or when the element is
/// inactive, faded out by a group or on a disabled canvas. What covers it is not considered.
std::optional<Rect> VisibleRect(const SceneItem& item);
/// Whether it has a VisibleRect.
bool IsVisible(const SceneItem& item);

}

}
