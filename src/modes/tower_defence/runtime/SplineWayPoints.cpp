/*
 * Turns the spline of a sprite shape into parallel lanes of world points for enemies to walk. The
 * curve is cut into Bezier segments, sampled at equal steps of estimated length, and shifted along
 * its normals once per lane. The lanes are built on first request and cached, so later changes to
 * the shape, the transform or the settings show only after RebuildLanes. Jitter is applied to a
 * copy and never touches the cache.
 */
#include "modes/tower_defence/runtime/SplineWayPoints.h"

#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteShape.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace game {

namespace {

/// Straight steps by which the length of one curve is estimated.
constexpr int LengthSteps = 20;

struct Segment {
    Vector3 P0, P1, P2, P3;
    float Length = 0.0f;

    Vector3 At(float t) const { return CubicBezier(P0, P1, P2, P3, t); }
};

std::vector<Segment> MakeSegments(const Spline& spline) {
    std::vector<Segment> segments;
    // The spline is taken as open: n points give n - 1 curves, and the last is not joined to the
    // first. Tangents are offsets from their own points, hence the additions.
    for (size_t k = 0; k + 1 < spline.Points.size(); ++k) {
        const SplinePoint& from = spline.Points[k];
        const SplinePoint& to = spline.Points[k + 1];
        Segment segment{from.Position, from.Position + from.RightTangent, to.Position + to.LeftTangent, to.Position};
        Vector3 previous = segment.P0;
        for (int i = 1; i <= LengthSteps; ++i) {
            const Vector3 point = segment.At(static_cast<float>(i) / LengthSteps);
            // Summed chords come out slightly shorter than a bent curve, which is close enough for
            // spacing points.
            segment.Length += (point - previous).Magnitude();
            previous = point;
        }
        segments.push_back(segment);
    }
    return segments;
}

/// The local point at a length along the segments.
Vector3 PointAtLength(const std::vector<Segment>& segments, float target) {
    float covered = 0.0f;
    for (size_t k = 0; k < segments.size(); ++k) {
        const Segment& segment = segments[k];
        const bool last = k + 1 == segments.size();
        // The last segment takes whatever remains, so a target that rounding carries past the
        // total still lands on the end point.
        if (covered + segment.Length >= target || last) {
            // With segments of 4 and 6, a target of 7 falls in the second at t = 3 / 6 = 0.5. A
            // segment without length would divide by zero, so it gives its start.
            const float t = segment.Length > 0.0f ? (target - covered) / segment.Length : 0.0f;
            return segment.At(std::clamp(t, 0.0f, 1.0f));
        }
        covered += segment.Length;
    }
    return {};
}

/// A quarter turn anticlockwise of the mean of the directions in and out of each point.
std::vector<Vector2> MakeNormals(const SplineWayPoints::Lane& points) {
    std::vector<Vector2> normals;
    for (size_t i = 0; i < points.size(); ++i) {
        // An end point has a neighbour on one side only, and the zero vector leaves the other
        // direction to decide alone.
        const Vector2 in = i == 0 ? Vector2::Zero : (points[i] - points[i - 1]).Normalized();
        const Vector2 out = i + 1 == points.size() ? Vector2::Zero : (points[i + 1] - points[i]).Normalized();
        const Vector2 sum = in + out;
        // Walking right, (1, 0) + (1, 0) turns into (0, 1), so positive lane offsets lie to the
        // left of the walk.
        normals.push_back(Vector2{-sum.Y, sum.X}.Normalized());
    }
    return normals;
}

}

DESCRIBE(SplineWayPoints, Component) {
    FIELD(PointsCount);
    FIELD(LanesPerSide);
    FIELD(LaneStep);
    FIELD(LaneRandomOffset);
    FIELD(DrawGizmos);
    FIELD(DrawOffsetBounds);
    FIELD(ShapeController).Optional();
}

const std::vector<SplineWayPoints::Lane>& SplineWayPoints::Lanes() {
    if (CachedLanes.empty()) {
        RebuildLanes();
    }
    return CachedLanes;
}

Handle<SpriteShape> SplineWayPoints::Shape() {
    if (!ShapeController) {
        ShapeController = GetComponent<SpriteShape>();
    }
    return ShapeController;
}

SplineWayPoints::Lane SplineWayPoints::GetPoints() {
    const Handle<SpriteShape> shape = Shape();
    if (!shape || shape->Spline.Points.size() < 2) {
        return {};
    }
    const std::vector<Segment> segments = MakeSegments(shape->Spline);
    float total = 0.0f;
    for (const Segment& segment : segments) {
        total += segment.Length;
    }
    // At least two points, as the spacing divides by count - 1.
    const int count = std::max(PointsCount, 2);
    const Transform& transform = GetTransform();
    Lane points;
    for (int i = 0; i < count; ++i) {
        // Five points over a length of 10 sit at 0, 2.5, 5, 7.5 and 10.
        const float target = static_cast<float>(i) / static_cast<float>(count - 1) * total;
        points.push_back(transform.TransformPoint(PointAtLength(segments, target)).XY());
    }
    return points;
}

void SplineWayPoints::RebuildLanes() {
    const Lane points = GetPoints();
    CachedLanes.clear();
    if (points.size() < 2 || LanesPerSide < 1) {
        // The single lane is stored even when it has no points, so the cache is not empty and
        // Lanes does not rebuild on every call. Users of a lane must therefore expect an empty
        // one.
        CachedLanes.push_back(points);
        return;
    }
    const std::vector<Vector2> normals = MakeNormals(points);
    for (int lane = 0; lane < TotalLanes(); ++lane) {
        // The lane numbered LanesPerSide is the centre line. With 2 per side and a step of 0.5,
        // lane 0 is shifted by -1 and lane 3 by 0.5.
        const float offset = LaneStep * static_cast<float>(lane - LanesPerSide);
        Lane shifted;
        for (size_t i = 0; i < points.size(); ++i) {
            shifted.push_back(points[i] + normals[i] * offset);
        }
        CachedLanes.push_back(shifted);
    }
}

SplineWayPoints::Lane SplineWayPoints::GetJitteredLane(const Lane& lane) const {
    if (LaneRandomOffset <= 0.0f) {
        return lane;
    }
    Lane jittered;
    for (const Vector2 point : lane) {
        // Each point gets its own random shift of at most LaneRandomOffset, so enemies on the same
        // lane do not walk in single file.
        jittered.push_back(point + engine::Random::InsideUnitCircle() * LaneRandomOffset);
    }
    return jittered;
}

}
