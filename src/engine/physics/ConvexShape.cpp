/*
 * Measures how two rounded convex shapes lie to each other, and builds such shapes. Overlaps and
 * GapTo both get the nearest points of the bare hulls from Nearest and bring in the radii
 * themselves. Sweep calls GapTo again and again while it moves the shape forward. Points beyond
 * Count carry no meaning, and no measurement here depends on them.
 */
#include "engine/physics/ConvexShape.h"

#include "engine/math/Math.h"
#include "engine/physics/Box2DVectors.h"

#include <box2d/b2_distance.h>

#include <algorithm>

namespace engine {

namespace {

constexpr int MaxSweepRounds = 32;

/// The nearest points of two shapes without their radii.
struct NearestPoints {
    Vector2 OnFirst;
    Vector2 OnSecond;
};

/// For a shape of one or two points.
Vector2 NearestOnSegment(const ConvexShape& shape, Vector2 point) {
    // A single point is its own start and end, so its way is zero and the division is skipped. For
    // the segment (0, 0) to (4, 0) and the point (5, 3), the share 20 / 16 is clamped to 1, which
    // gives the end (4, 0).
    const Vector2 start = shape.Points[0];
    const Vector2 way = shape.Points[shape.Count - 1] - start;
    const float squaredLength = way.SqrMagnitude();
    return squaredLength > 0.0f ? start + way * Math::Clamp01(Vector2::Dot(point - start, way) / squaredLength) : start;
}

NearestPoints NearestOfHulls(const ConvexShape& first, const ConvexShape& second) {
    std::array<b2Vec2, 4> firstPoints;
    std::array<b2Vec2, 4> secondPoints;
    std::ranges::transform(first.Points, firstPoints.begin(), ToBox2D);
    std::ranges::transform(second.Points, secondPoints.begin(), ToBox2D);
    b2DistanceInput input;
    // Box2D's proxies keep pointers to these arrays, so both must live until b2Distance returns.
    // The radii stay out, because the callers add them.
    input.proxyA.Set(firstPoints.data(), first.Count, 0.0f);
    input.proxyB.Set(secondPoints.data(), second.Count, 0.0f);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    // b2Distance reads the cache's count before it writes it, so it must start at zero.
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return {FromBox2D(output.pointA), FromBox2D(output.pointB)};
}

NearestPoints Nearest(const ConvexShape& first, const ConvexShape& second) {
    // Pairs with a single point and at most a segment are solved directly; all others, two
    // segments included, go to Box2D. Each branch must keep the order of first and second, as the
    // normals are taken from it.
    if (first.Count == 1 && second.Count <= 2) {
        return {first.Points[0], NearestOnSegment(second, first.Points[0])};
    }
    if (first.Count == 2 && second.Count == 1) {
        return {NearestOnSegment(first, second.Points[0]), second.Points[0]};
    }
    return NearestOfHulls(first, second);
}

}

ConvexShape ConvexShape::Circle(Vector2 center, float radius) {
    return {{center}, 1, std::max(radius, 0.0f)};
}

ConvexShape ConvexShape::Capsule(Vector2 center, Vector2 halfLength, float radius) {
    const float length = halfLength.Magnitude();
    // Too short for a straight part. This also keeps a length of zero out of the division below.
    if (length <= radius + Tolerance) {
        return Circle(center, radius);
    }
    // The stored points are the centres of the round ends, not the tips. A halfLength of (0, 2)
    // with radius 0.5 gives a reach of (0, 1.5), and the radius adds the rest.
    const Vector2 reach = halfLength * (1.0f - radius / length);
    return {{center - reach, center + reach}, 2, radius};
}

Rect ConvexShape::Extent() const {
    Vector2 min = Points[0];
    Vector2 max = Points[0];
    for (int index = 1; index < Count; ++index) {
        min = Vector2::Min(min, Points[index]);
        max = Vector2::Max(max, Points[index]);
    }
    return Rect::FromMinMax(min - Vector2::One * Radius, max + Vector2::One * Radius);
}

ConvexShape ConvexShape::Moved(Vector2 shift) const {
    ConvexShape moved = *this;
    for (Vector2& point : moved.Points) {
        point += shift;
    }
    return moved;
}

bool ConvexShape::Resembles(const ConvexShape& other) const {
    constexpr float Rounding = 1e-3f;
    const auto isNear = [](Vector2 a, Vector2 b) { return Vector2::Distance(a, b) < Rounding; };
    return Count == other.Count && std::abs(Radius - other.Radius) < Rounding &&
           std::equal(Points.begin(), Points.begin() + Count, other.Points.begin(), isNear);
}

bool ConvexShape::Overlaps(const ConvexShape& other) const {
    const NearestPoints nearest = Nearest(*this, other);
    const float reach = Radius + other.Radius + Tolerance;
    return (nearest.OnFirst - nearest.OnSecond).SqrMagnitude() <= reach * reach;
}

ShapeGap ConvexShape::GapTo(const ConvexShape& other) const {
    const NearestPoints nearest = Nearest(*this, other);
    // Discs of radius 1 at (0, 0) and (3, 0) give the distance 1, the point (2, 0) and the normal
    // (-1, 0). Where the bare hulls meet, apart and the normal are zero.
    const Vector2 apart = nearest.OnFirst - nearest.OnSecond;
    const Vector2 normal = apart.Normalized();
    return {apart.Magnitude() - Radius - other.Radius, nearest.OnSecond + normal * other.Radius, normal};
}

std::optional<ShapeGap> ConvexShape::Sweep(Vector2 direction, float maxDistance, const ConvexShape& other) const {
    // Each round advances to the line that separates the two, which cannot overshoot, as both are convex.
    float travelled = 0.0f;
    // Stands as the answer when the shapes touch before any movement. Later it is the normal of
    // the round before the touch, when the two were still clearly apart.
    Vector2 normal = -direction;
    for (int round = 0; round < MaxSweepRounds && travelled <= maxDistance; ++round) {
        const ShapeGap gap = Moved(direction * travelled).GapTo(other);
        if (gap.Distance <= Tolerance) {
            return ShapeGap{travelled, gap.Point, normal};
        }
        normal = gap.Normal;
        const float approach = -Vector2::Dot(direction, normal);
        // Moving away or alongside, the shape can never arrive. Written this way round, the test
        // also stops on a value that is not a number.
        if (!(approach > 0.0f)) {
            break;
        }
        travelled += gap.Distance / approach;
    }
    return std::nullopt;
}

}
