#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace game {

/// One piece of a spline: the cubic A t^3 + B t^2 + C t + D for t in 0..1.
template <class Point>
struct BasicSplineSegment {
    Point A;
    Point B;
    Point C;
    Point D;

    Point SamplePosition(float t) const;
    Point SampleGradient(float t) const;
    void Sample(float t, Point& position, Point& gradient) const;
};

/// A smooth curve through knots. Fill Knots and call InitSegments; a sample then costs one cubic.
template <class Point>
class BasicCatmullRomSpline {
public:
    enum class Parametrization { Uniform = 0, Centripetal = 1, Chordal = 2 };

    std::vector<Point> Knots;
    std::vector<BasicSplineSegment<Point>> Segments;
    bool IsClosed = false;
    float Alpha = 0.5f;
    float Tension = 0.0f;
    int NumSegments = 0;
    float TotalSegments = 0.0f;

    /// Sets Alpha. Throws for an unknown value.
    void SetParametrization(Parametrization parametrization);
    /// Needed again after the number of knots changed. Builds nothing from fewer than two knots.
    void InitSegments(bool isClosed);
    void RecalculateSegments();

    /// The points before and after a knot of an open spline; beyond its ends, the neighbour's reflection.
    Point ApproximateFirstKnot(int index) const;
    Point ApproximateLastKnot(int index) const;

    /// The segment at t in 0..1 of the whole curve, and the place inside it. Beyond 1 is the end.
    int GetSegment(float t, float& segmentT) const;
    /// These throw for t below 0, and before the segments were built.
    Point SamplePosition(float t) const;
    Point SampleGradient(float t) const;
    void Sample(float t, Point& position, Point& gradient) const;

private:
    BasicSplineSegment<Point> SegmentThrough(Point p0, Point p1, Point p2, Point p3) const;
};

using SplineSegment = BasicSplineSegment<engine::Vector3>;
using SplineSegment2D = BasicSplineSegment<engine::Vector2>;
using CatmullRomSpline = BasicCatmullRomSpline<engine::Vector3>;
using CatmullRomSpline2D = BasicCatmullRomSpline<engine::Vector2>;

}
