/*
 * Builds tweens that move a transform along a cubic curve. Both public functions read the start
 * position once, when called, and pass four control points to MoveAlong with the setter for their
 * space.
 */
#include "core/math/BezierTweens.h"

#include "core/math/GeomUtil.h"
#include "engine/tween/Tweens.h"

namespace game::GeomUtil {
namespace {

Ref<Tween> MoveAlong(Handle<Transform> transform, void (Transform::*place)(Vector3),
                     const std::array<Vector3, 4>& points, float duration) {
    // The points are captured by value, since the tween calls this after MoveAlong has returned.
    const auto move = [transform, place, points](float t) {
        std::invoke(place, *transform, Bezier::GetPoint(points[0], points[1], points[2], points[3], t));
    };
    return Tweens::Number(0.0f, 1.0f, duration, move)->SetTarget(transform);
}

}

Ref<Tween> DOBezierSegment(Handle<Transform> transform, Vector3 to, float duration, Vector3 outGradient,
                           Vector3 inGradient) {
    const Vector3 start = transform->Position();
    // From (0,0,0) to (10,0,0) with gradients (0,0,3) and (0,0,-3), the inner points are (0,0,3)
    // and (10,0,3).
    return MoveAlong(transform, &Transform::SetPosition, {start, start + outGradient, to - inGradient, to}, duration);
}

Ref<Tween> DOLocalBezierSegment(Handle<Transform> transform, Vector3 to, float duration, Vector3 outGradient,
                                Vector3 inGradient) {
    const Vector3 start = transform->LocalPosition();
    return MoveAlong(transform, &Transform::SetLocalPosition, {start, start + outGradient, to - inGradient, to},
                     duration);
}

}
