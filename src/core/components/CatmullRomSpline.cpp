/*
 * Turns knots into cubic pieces and evaluates them. InitSegments fixes the number of pieces, then
 * RecalculateSegments computes each one from its two end knots and the knot on either side. To
 * sample, GetSegment maps a share of the whole curve to a piece and a place inside it. Knots,
 * Alpha and Tension are read only while the pieces are computed, so a change to them shows after
 * the next RecalculateSegments.
 */
#include "core/components/CatmullRomSpline.h"

#include "engine/math/Math.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace game {

namespace {

/// Between coincident knots the offset shrinks faster than its parametric distance, so the limit is zero.
template <class Point>
Point Slope(Point offset, float distance) {
    return distance > 0.0f ? offset / distance : Point{};
}

}

template <class Point>
Point BasicSplineSegment<Point>::SamplePosition(float t) const {
    return A * (t * t * t) + B * (t * t) + C * t + D;
}

template <class Point>
Point BasicSplineSegment<Point>::SampleGradient(float t) const {
    return A * (3.0f * t * t) + B * (2.0f * t) + C;
}

template <class Point>
void BasicSplineSegment<Point>::Sample(float t, Point& position, Point& gradient) const {
    position = SamplePosition(t);
    gradient = SampleGradient(t);
}

template <class Point>
void BasicCatmullRomSpline<Point>::SetParametrization(Parametrization parametrization) {
    switch (parametrization) {
    case Parametrization::Uniform:
        Alpha = 0.0f;
        return;
    case Parametrization::Centripetal:
        Alpha = 0.5f;
        return;
    case Parametrization::Chordal:
        Alpha = 1.0f;
        return;
    }
    throw std::out_of_range("parametrization is out of range: " + std::to_string(static_cast<int>(parametrization)));
}

template <class Point>
void BasicCatmullRomSpline<Point>::InitSegments(bool isClosed) {
    IsClosed = isClosed;
    const int count = static_cast<int>(Knots.size());
    if (count < 2) {
        return;
    }
    // A closed curve also runs from the last knot back to the first: 4 knots give 4 pieces, or 3
    // when open.
    NumSegments = isClosed ? count : count - 1;
    TotalSegments = static_cast<float>(NumSegments);
    Segments.resize(NumSegments);
    RecalculateSegments();
}

template <class Point>
void BasicCatmullRomSpline<Point>::RecalculateSegments() {
    const int count = static_cast<int>(Knots.size());
    if (count < 2) {
        return;
    }
    for (int index = 0; index < NumSegments; ++index) {
        // Closed indices wrap, and adding count keeps them from going negative: of 4 knots, piece
        // 0 has knot 3 before it, and piece 3 ends at knot 0 with knot 1 after it.
        const Point before = IsClosed ? Knots[(index - 1 + count) % count] : ApproximateFirstKnot(index);
        const Point after = IsClosed ? Knots[(index + 2) % count] : ApproximateLastKnot(index + 1);
        Segments.at(index) = SegmentThrough(before, Knots.at(index), Knots[(index + 1) % count], after);
    }
}

template <class Point>
Point BasicCatmullRomSpline<Point>::ApproximateFirstKnot(int index) const {
    // Mirrors the second knot in the first: 1 and 4 give -2.
    return index == 0 ? Knots.at(0) * 2.0f - Knots.at(1) : Knots.at(index - 1);
}

template <class Point>
Point BasicCatmullRomSpline<Point>::ApproximateLastKnot(int index) const {
    const bool isLast = index == static_cast<int>(Knots.size()) - 1;
    return isLast ? Knots.at(index) * 2.0f - Knots.at(index - 1) : Knots.at(index + 1);
}

template <class Point>
int BasicCatmullRomSpline<Point>::GetSegment(float t, float& segmentT) const {
    const float position = TotalSegments * t;
    const int index = engine::Math::FloorToInt(position);
    // With 3 pieces, 0.5 gives position 1.5, which is piece 1 at 0.5. Position 3 lies past the
    // last index, so the end becomes piece 2 at 1.
    if (index < NumSegments) {
        segmentT = position - static_cast<float>(index);
        return index;
    }
    segmentT = 1.0f;
    return NumSegments - 1;
}

template <class Point>
Point BasicCatmullRomSpline<Point>::SamplePosition(float t) const {
    float segmentT = 0.0f;
    const int index = GetSegment(t, segmentT);
    return Segments.at(index).SamplePosition(segmentT);
}

template <class Point>
Point BasicCatmullRomSpline<Point>::SampleGradient(float t) const {
    float segmentT = 0.0f;
    const int index = GetSegment(t, segmentT);
    // The derivative is by the place inside the piece; by t of the whole curve it would be
    // NumSegments times as large.
    return Segments.at(index).SampleGradient(segmentT);
}

template <class Point>
void BasicCatmullRomSpline<Point>::Sample(float t, Point& position, Point& gradient) const {
    float segmentT = 0.0f;
    const int index = GetSegment(t, segmentT);
    Segments.at(index).Sample(segmentT, position, gradient);
}

template <class Point>
BasicSplineSegment<Point> BasicCatmullRomSpline<Point>::SegmentThrough(Point p0, Point p1, Point p2, Point p3) const {
    const float d01 = std::pow(Point::Distance(p0, p1), Alpha);
    const float d12 = std::pow(Point::Distance(p1, p2), Alpha);
    const float d23 = std::pow(Point::Distance(p2, p3), Alpha);
    // A tension of 1 makes both tangents zero, which leaves straight lines between the knots.
    const float slack = 1.0f - Tension;
    // Multiplying by d12 scales the tangent to the piece's own 0..1. With Alpha 0 it is half of p2
    // - p0: points at 0, 1 and 3 give 1.5.
    const Point m1 = (p2 - p1 + (Slope(p1 - p0, d01) - Slope(p2 - p0, d01 + d12)) * d12) * slack;
    const Point m2 = (p2 - p1 + (Slope(p3 - p2, d23) - Slope(p3 - p1, d12 + d23)) * d12) * slack;
    // These coefficients make the cubic start at p1 with gradient m1 and end at p2 with gradient
    // m2.
    return {(p1 - p2) * 2.0f + m1 + m2, (p1 - p2) * -3.0f - m1 * 2.0f - m2, m1, p1};
}

// The templates are defined in this .cpp, so other files can link only the point types listed
// here.
template struct BasicSplineSegment<engine::Vector2>;
template struct BasicSplineSegment<engine::Vector3>;
template class BasicCatmullRomSpline<engine::Vector2>;
template class BasicCatmullRomSpline<engine::Vector3>;

}
