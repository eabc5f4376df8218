/*
 * Expresses UI rectangles in screen or world space, and works out the offset and scale that make
 * one cover another.
 */
#include "core/extensions/RectTransformExtensions.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSpace.h"

namespace game::RectTransformExtensions {

Handle<Canvas> GetRootCanvas(const RectTransform& transform) {
    return Canvas::Of(transform)->RootCanvas();
}

Rect ToScreenSpace(const RectTransform& transform, Handle<Canvas> rootCanvas) {
    // A given canvas spares the lookup of the root.
    const Handle<Camera> camera = (rootCanvas ? rootCanvas : GetRootCanvas(transform))->EventCamera();
    const std::array<Vector3, 4> corners = transform.WorldCorners();
    // Drops the depth, so each corner is projected from z = 0.
    const auto project = [camera](Vector3 corner) { return CanvasSpace::WorldToScreen(Vector3(corner.XY()), camera); };
    return Rect::FromMinMax(project(corners[0]), project(corners[2]));
}

Rect ToWorldSpace(const RectTransform& transform) {
    const Vector2 size = transform.Size() * transform.WorldScale().XY();
    // The position marks the pivot, so this steps back to the minimum corner: position 10, size 4
    // and pivot 0.5 give 8.
    const Vector2 corner = transform.Position2D() - size * transform.Pivot();
    return {corner.X, corner.Y, size.X, size.Y};
}

Vector2 NormalizedPosition(const Rect& rect, Vector2 normPosition) {
    return rect.PointAt(normPosition);
}

OffsetAndScale TransformToMatchInScreenSpace(const RectTransform& transform, const RectTransform& parent,
                                             const Canvas& rootCanvas, const Rect& toMatchWorld) {
    // Both rects are compared at the transform's own pivot, the point that stays put when it is
    // scaled. A point that cannot be mapped into the parent counts as zero.
    const auto pivotInParent = [&](const Rect& rect) {
        const Vector2 pivot = NormalizedPosition(rect, transform.Pivot());
        return CanvasSpace::ScreenToLocal(parent, pivot, rootCanvas.EventCamera()).value_or(Vector2::Zero);
    };
    const Rect own = ToWorldSpace(transform);
    // Goes from the parent's local units to canvas pixels: a difference of 50 at scale factor 2
    // gives 100.
    const Vector2 offset = (pivotInParent(toMatchWorld) - pivotInParent(own)) * rootCanvas.ScaleFactor();
    // The transform needs a width and height other than zero, as they are the divisors.
    return {offset, toMatchWorld.Size() / own.Size()};
}

}
