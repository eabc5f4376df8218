#pragma once

#include "presentation/shapes/Bezier2D.h"
#include "presentation/shapes/Segment2D.h"

#include <span>
#include <utility>
#include <vector>

namespace game::ShapeTools::GeometryUtils {

using engine::Vector2;

enum class PolyType {
    Open = 0,
    Closed = 1,          ///< The first point is not repeated.
    ClosedUnrolled = 2,  ///< The first knot comes again as the last point.
};

/// A sample of a curve.
struct PolyLinePoint {
    Vector2 Position;
    Vector2 Direction;  ///< The derivative, not normalised.
    Vector2 Tangent;    ///< Despite its name, the unit normal to the left of Direction.
    float CurveU = 0.0f;
    float Length = 0.0f;  ///< Along the polyline from its first point.

    Vector2 PointWithInset(float inset) const;
    static PolyLinePoint Lerp(const PolyLinePoint& from, const PolyLinePoint& to, float t);
};

/// A spline resampled into straight pieces, in the spline's local space.
struct PolyLine {
    PolyType Type = PolyType::Open;
    float Length = 0.0f;  ///< Stays 0 for a Closed line.
    std::vector<PolyLinePoint> Points;
    Vector2 BoundsMin;
    Vector2 BoundsMax;

    /// Takes `detail` samples of each curve. Throws for a detail below 1 or fewer than two knots.
    static PolyLine FromSpline(std::span<const Bezier2D::Knot> knots, PolyType mode, int detail);
    /// A derivative for a knot without a usable tangent: the sum of the unit directions into and out of it.
    static Vector2 CorrectGradient(int knotIndex, PolyType mode, std::span<const Bezier2D::Knot> knots,
                                   float sampleStep);

    /// Beyond either end, that end's point.
    PolyLinePoint SamplePointByLength(float length) const;
    int NumSegments() const;
    /// The index wraps around.
    Math::Segment2D GetSegment(int index) const;
    std::pair<int, int> GetSegmentIndices(int index) const;
    bool IsPointInside(Vector2 point) const;
    void Dispose();

private:
    void Append(Vector2 position, Vector2 direction, float curveU);
};

}
