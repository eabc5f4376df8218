#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

/// How a tool keeps the two tangents of a point related. The curve itself uses the tangents as they are.
enum class TangentMode { Linear, Continuous, Broken };

/// A control point of a Spline. Its tangents are offsets from its position.
struct SplinePoint {
    Vector3 Position;
    Vector3 LeftTangent;
    Vector3 RightTangent;
    engine::TangentMode TangentMode = engine::TangentMode::Linear;
    float Height = 1.0f;  ///< Scales the width of a shape's edge here.
    bool Corner = true;   ///< An edge keeps its width around this point; otherwise it narrows in the bend.
    int SpriteIndex = 0;  ///< The edge sprite from here to the next point.

    bool operator==(const SplinePoint&) const = default;
};

/// A chain of cubic Bezier curves through control points.
struct Spline {
    std::vector<SplinePoint> Points;
    bool IsOpenEnded = false;

    bool operator==(const Spline&) const = default;

    int PointCount() const;
    /// One less than the points for an open spline; 0 with fewer than two points.
    int CurveCount() const;
    /// The point at t on the curve between two control points. Throws when either does not exist.
    Vector3 Between(int from, int to, float t) const;
};

/// The point at t on a cubic Bezier curve, in the plane or in space.
template <class Point>
constexpr Point CubicBezier(Point p0, Point p1, Point p2, Point p3, float t) {
    const float s = 1.0f - t;
    return p0 * (s * s * s) + p1 * (3.0f * s * s * t) + p2 * (3.0f * s * t * t) + p3 * (t * t * t);
}

}
