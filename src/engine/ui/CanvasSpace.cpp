/*
 * Converts between screen points and the space of elements, and finds the part of an element that
 * shows. A missing camera means that world coordinates are screen pixels. From the screen inwards,
 * a ray is met with the element's plane; outwards, the corners of a rectangle are mapped and boxed
 * by BoxAround. VisibleRect starts from ScreenRect and cuts it down by the screen and by the masks
 * above.
 */
#include "engine/ui/CanvasSpace.h"

#include "engine/camera/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasNode.h"
#include "engine/ui/Label.h"

#include <cmath>

namespace engine {

namespace {

constexpr float FaintestAlpha = 0.01f;

/// The upright box around the corners of a rectangle after `map` has moved them.
template <class Map>
Rect BoxAround(const Rect& rect, Map map) {
    // Starts from one mapped corner, and the loop adds the other three. All four are needed, since
    // a rotation can make any of them the outermost: a unit square turned by 45 degrees fills a
    // box about 1.41 wide.
    Vector2 min = map(rect.Min());
    Vector2 max = min;
    for (const Vector2 corner : {Vector2::Up, Vector2::One, Vector2::Right}) {
        const Vector2 point = map(rect.PointAt(corner));
        min = Vector2::Min(min, point);
        max = Vector2::Max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

Rect OwnRect(const Transform& element) {
    const RectTransform* rect = Cast<RectTransform>(&element);
    const Rect own = rect ? rect->LocalRect() : Rect{};
    const Handle<Label> label = element.GetComponent<Label>();
    // A label whose rectangle has no area can still show text, so the bounds of the arranged text
    // stand in for it.
    return label && (own.Width <= 0 || own.Height <= 0) ? label->Arranged().Bounds() : own;
}

}

Handle<Camera> CanvasSpace::CameraOf(const SceneItem& item) {
    const Handle<Canvas> canvas = Canvas::Of(item);
    return canvas ? canvas->EventCamera() : nullptr;
}

Vector2 CanvasSpace::WorldToScreen(Vector3 worldPoint, Handle<Camera> camera) {
    return (camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint).XY();
}

std::optional<Vector2> CanvasSpace::ScreenToLocal(const Transform& transform, Vector2 screenPoint,
                                                  Handle<Camera> camera) {
    // For an overlay the ray starts at the pixel itself and runs straight along z.
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vector3(screenPoint), Vector3::Forward};
    const Matrix4& matrix = transform.WorldMatrix();
    const Vector3 right = matrix.TransformVector(Vector3::Right);
    const Vector3 up = matrix.TransformVector(Vector3::Up);

    // Solves origin + x * right + y * up = a point of the ray, without the scale along z, which may be 0.
    const Vector3 acrossUp = Vector3::Cross(up, ray.Direction);
    // Zero if the ray runs parallel to the plane or an axis is scaled to 0; no single local point
    // exists then. With right (2, 0, 0), up (0, 2, 0) and a ray along (0, 0, 1) it is 4, and an
    // offset of (6, 4, 0) gives (12, 8) / 4 = (3, 2).
    const float determinant = Vector3::Dot(right, acrossUp);
    if (determinant == 0) {
        return std::nullopt;
    }
    const Vector3 offset = ray.Origin - matrix.Translation();
    const Vector3 acrossRight = Vector3::Cross(ray.Direction, right);
    return Vector2{Vector3::Dot(offset, acrossUp), Vector3::Dot(offset, acrossRight)} / determinant;
}

std::optional<Vector2> CanvasSpace::ScreenToLocal(const Transform& transform, Vector2 screenPoint) {
    return ScreenToLocal(transform, screenPoint, CameraOf(transform));
}

bool CanvasSpace::ContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, Handle<Camera> camera) {
    const std::optional<Vector2> point = ScreenToLocal(rect, screenPoint, camera);
    return point && rect.LocalRect().Contains(*point);
}

Rect CanvasSpace::BoundsIn(const RectTransform& rect, const Transform& space) {
    // Inside `space`, local placements are exact, and still hold while a popup is scaled to nothing.
    const auto carryUp = [&](Vector2 corner) {
        Vector3 point(corner);
        // Applies each level's local transform up to `space`, whose own is left out. The loop ends
        // only if `space` is met on the way, hence the IsChildOf test before this path is chosen.
        for (const Transform* level = &rect; level != &space; level = level->Parent().Get()) {
            point = Matrix4::Compose(level->LocalPosition(), level->LocalRotation(), level->LocalScale())
                        .TransformPoint(point);
        }
        return point.XY();
    };
    const auto throughWorld = [&](Vector2 corner) {
        // For a `space` elsewhere in the hierarchy, the world is the only common ground.
        return space.InverseTransformPoint(rect.TransformPoint(Vector3(corner))).XY();
    };
    return rect.IsChildOf(space) ? BoxAround(rect.LocalRect(), carryUp) : BoxAround(rect.LocalRect(), throughWorld);
}

std::optional<Rect> CanvasSpace::ScreenRect(const SceneItem& item) {
    const Handle<Canvas> canvas = Canvas::Of(item);
    if (!canvas) {
        return std::nullopt;
    }
    const Handle<Camera> camera = canvas->EventCamera();
    const Transform& element = item.GetTransform();
    return BoxAround(OwnRect(element),
                     [&](Vector2 corner) { return WorldToScreen(element.TransformPoint(Vector3(corner)), camera); });
}

std::optional<Rect> CanvasSpace::VisibleRect(const SceneItem& item) {
    const Transform& element = item.GetTransform();
    const std::optional<Rect> whole = ScreenRect(item);
    // The element's own group is added, because Above leaves it out. Groups of 0.1 and 0.05
    // multiply to 0.005, which is below the limit and counts as invisible.
    const float alpha = GroupState::Above(element).With(CanvasNode(element).Group).Alpha;
    if (!whole || !item.GetSceneObject().IsActiveInHierarchy() || alpha < FaintestAlpha) {
        return std::nullopt;
    }
    Rect visible = whole->Intersection(Rect::FromMinMax({}, Screen::Size()));
    // Starts at the element itself, so that a disabled canvas on its own object hides it as well.
    for (const Transform* level = &element; level; level = level->Parent().Get()) {
        const CanvasNode node(*level);
        if (node.Canvas && !node.Canvas->IsEnabled()) {
            return std::nullopt;
        }
        if (node.LimitsChildren()) {
            // Boxes are intersected, so for a rotated mask the result may include parts that the
            // mask cuts off.
            visible = visible.Intersection(ScreenRect(*level).value_or(visible));
        }
        // Such a canvas is painted by a walk of its own, so masks further up do not cut it and
        // must not be counted.
        if (node.Canvas && node.Canvas->StandsAlone()) {
            break;
        }
    }
    // A rectangle that merely touches an edge has no width or height left and counts as not
    // visible.
    return visible.Width > 0 && visible.Height > 0 ? std::optional(visible) : std::nullopt;
}

bool CanvasSpace::IsVisible(const SceneItem& item) {
    return VisibleRect(item).has_value();
}

}
