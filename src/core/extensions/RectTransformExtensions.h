#pragma once

#include "engine/scene/RectTransform.h"

namespace engine {

class Canvas;

}

/// The rectangle of a UI element in the world and on the screen.
namespace game::RectTransformExtensions {

struct OffsetAndScale {
    Vector2 Offset;
    Vector2 Scale;
};

/// Throws for an element under no canvas.
Handle<Canvas> GetRootCanvas(const RectTransform& transform);
/// From its bottom left corner to its top right one, in pixels. Without a root canvas, it finds the element's own.
Rect ToScreenSpace(const RectTransform& transform, Handle<Canvas> rootCanvas = {});
/// Ignores rotation.
Rect ToWorldSpace(const RectTransform& transform);
Vector2 NormalizedPosition(const Rect& rect, Vector2 normPosition);
/// How to move and scale the element so that it covers toMatchWorld.
OffsetAndScale TransformToMatchInScreenSpace(const RectTransform& transform, const RectTransform& parent,
                                             const Canvas& rootCanvas, const Rect& toMatchWorld);

}
