/*
 * Puts a camera on a smooth curve through waypoints: the follower asks its track for the point at
 * PathPosition and adds an offset in world axes.
 */
#include "engine/camera/DollyFollower.h"

#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Spline.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {

DESCRIBE(DollyTrack, Component) {
    FIELD(Waypoints);
}

DESCRIBE(DollyFollower, Component) {
    FIELD(Track).Optional();
    FIELD(PathPosition);
    FIELD(Offset);
}

Vector3 DollyTrack::PointAt(float fraction) const {
    if (Waypoints.empty()) {
        return GetTransform().Position();
    }
    const int last = static_cast<int>(Waypoints.size()) - 1;
    const auto point = [&](int index) { return Waypoints[std::clamp(index, 0, last)]; };
    const auto handle = [&](int index) {
        const bool isEnd = index <= 0 || index >= last;
        // A third of the tangent at the waypoint. Inside, the tangent is half the span between
        // both neighbours, hence a sixth; at an end the clamped index leaves a single gap, hence a
        // third.
        return (point(index + 1) - point(index - 1)) / (isEnd ? 3.0f : 6.0f);
    };
    // Each segment gets an equal share, whatever its length: with five waypoints, 0.6 becomes 2.4,
    // which is 0.4 into the curve from the third to the fourth.
    const float position = Math::Clamp01(fraction) * static_cast<float>(last);
    const int from = Math::FloorToInt(position);
    const Vector3 local = CubicBezier(point(from), point(from) + handle(from), point(from + 1) - handle(from + 1),
                                      point(from + 1), position - static_cast<float>(from));
    return GetTransform().TransformPoint(local);
}

Vector3 DollyFollower::Position() const {
    // Track must be set.
    return Track->PointAt(PathPosition) + Offset;
}

}
