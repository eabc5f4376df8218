/*
 * Turns a spline's knots into a polyline and answers questions about it, such as the point at a
 * length or whether a point lies inside. FromSpline takes equally many samples from each curve,
 * and Append derives each point's normal, running length and share of the bounds from the point
 * before, so the order of the calls matters. CorrectGradient supplies a direction where a zero
 * tangent gives none. The queries walk the segments that NumSegments and GetSegmentIndices define.
 */
#include "presentation/shapes/PolyLine.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace game::ShapeTools::GeometryUtils {

using Bezier2D::Knot;

namespace {

// How far from a knot, in the curve's t, CorrectGradient looks to either side.
constexpr float CorrectionStep = 0.05f;

/// Position and derivative on the curve that leaves a knot.
std::pair<Vector2, Vector2> SampleCurve(std::span<const Knot> knots, size_t index, float t) {
    // The wrap joins the last knot to the first, and lets CorrectGradient reach the curve before
    // knot 0 as index count - 1.
    const Knot& from = knots[index % knots.size()];
    const Knot& to = knots[(index + 1) % knots.size()];
    return Bezier2D::GetPositionAndGradient(from.position, from.position + from.outTangent, to.position + to.inTangent,
                                            to.position, t);
}

Vector2 UnitOrZero(Vector2 vector) {
    // Avoids a division by zero for coinciding points. A vector that is not a number also gives
    // zero, as the comparison is then false.
    return vector.SqrMagnitude() > std::numeric_limits<float>::min() ? vector / vector.Magnitude() : Vector2::Zero;
}

}

Vector2 PolyLinePoint::PointWithInset(float inset) const {
    return Position + Tangent * inset;
}

// Blends without normalising, so between two different unit tangents the result is shorter than 1.
PolyLinePoint PolyLinePoint::Lerp(const PolyLinePoint& from, const PolyLinePoint& to, float t) {
    return {.Position = Vector2::LerpUnclamped(from.Position, to.Position, t),
            .Direction = Vector2::LerpUnclamped(from.Direction, to.Direction, t),
            .Tangent = Vector2::LerpUnclamped(from.Tangent, to.Tangent, t),
            .CurveU = from.CurveU + (to.CurveU - from.CurveU) * t,
            .Length = from.Length + (to.Length - from.Length) * t};
}

PolyLine PolyLine::FromSpline(std::span<const Knot> knots, PolyType mode, int detail) {
    if (detail < 1) {
        throw std::invalid_argument("Detail for spline resampling must be greater than 1");
    }
    if (knots.size() < 2) {
        throw std::invalid_argument("Knots count must be greater than 2");
    }
    // With 3 knots and a detail of 4, an open line has 2 curves, 8 samples and 9 points, and a
    // closed one 3 curves, 12 samples and 12 points. A mode that is neither gets 13 points, the
    // last on the first knot again.
    const int curves = static_cast<int>(knots.size()) - (mode == PolyType::Open ? 1 : 0);
    const int samples = curves * detail;
    const int pointCount = samples + (mode == PolyType::Closed ? 0 : 1);
    PolyLine line{.Type = mode, .BoundsMin = knots[0].position, .BoundsMax = knots[0].position};
    for (int sample = 0; sample < samples; ++sample) {
        const int index = sample / detail;
        const int step = sample % detail;
        auto [position, direction] = SampleCurve(knots, index, static_cast<float>(step) * (1.0f / detail));
        // At step 0 the derivative is three times the outgoing tangent, so a zero one would give
        // no direction and hence no normal.
        if (step == 0 && (knots[index].outTangent == Vector2::Zero || knots[index].inTangent == Vector2::Zero)) {
            direction = CorrectGradient(index, mode, knots, CorrectionStep);
        }
        line.Append(position, direction, static_cast<float>(sample) / pointCount);
    }
    if (mode != PolyType::Closed) {
        const int index = mode == PolyType::Open ? curves : 0;
        const Knot& end = knots[index];
        const bool isSharp = end.outTangent == Vector2::Zero;
        line.Append(end.position, isSharp ? CorrectGradient(index, mode, knots, CorrectionStep) : end.outTangent, 1.0f);
        line.Length = line.Points.back().Length;
    }
    return line;
}

Vector2 PolyLine::CorrectGradient(int knotIndex, PolyType mode, std::span<const Knot> knots, float sampleStep) {
    const int count = static_cast<int>(knots.size());
    if (knotIndex < 0 || knotIndex >= count) {
        throw std::out_of_range("There is no such knot");
    }
    const bool isFirst = mode == PolyType::Open && knotIndex == 0;
    const bool isLast = mode == PolyType::Open && knotIndex == count - 1;
    // An open line has no curve beyond its ends. The sample there is the knot itself, its
    // difference is zero, and only the other side counts.
    const Vector2 ahead = SampleCurve(knots, knotIndex, isLast ? 0.0f : sampleStep).first;
    const Vector2 behind = SampleCurve(knots, knotIndex + count - 1, isFirst ? 1.0f : 1.0f - sampleStep).first;
    const Vector2 position = knots[knotIndex].position;
    // Both sides weigh the same however far their samples lie: arriving along (1, 0) and leaving
    // along (0, 1) gives (1, 1).
    return UnitOrZero(ahead - position) + UnitOrZero(position - behind);
}

PolyLinePoint PolyLine::SamplePointByLength(float length) const {
    if (length < 0.0f) {
        return Points.at(0);
    }
    for (int segment = 0; length <= Length && segment < NumSegments(); ++segment) {
        const auto [first, second] = GetSegmentIndices(segment);
        const PolyLinePoint& start = Points[first];
        const PolyLinePoint& end = Points[second];
        // The end is excluded, so a segment of no length never matches and the division is never
        // by zero. With lengths 0, 2 and 5, a length of 3 falls in the second segment at t = 1/3.
        // What matches nowhere gets the last point.
        if (start.Length <= length && length < end.Length) {
            return PolyLinePoint::Lerp(start, end, (length - start.Length) / (end.Length - start.Length));
        }
    }
    return Points.at(Points.size() - 1);
}

int PolyLine::NumSegments() const {
    // A closed line has one segment more, from the last point to the first. An empty open line
    // gives -1, which the loops here treat as none.
    return static_cast<int>(Points.size()) - (Type == PolyType::Closed ? 0 : 1);
}

Math::Segment2D PolyLine::GetSegment(int index) const {
    const auto [first, second] = GetSegmentIndices(index);
    return {Points.at(first).Position, Points.at(second).Position};
}

std::pair<int, int> PolyLine::GetSegmentIndices(int index) const {
    if (Points.empty()) {
        throw std::out_of_range("The polyline has no points");
    }
    const int count = static_cast<int>(Points.size());
    // With 4 points, index 3 gives the closing pair 3 and 0.
    return {index % count, (index + 1) % count};
}

bool PolyLine::IsPointInside(Vector2 point) const {
    if ((point.X < BoundsMin.X && point.Y < BoundsMin.Y) || (point.X > BoundsMax.X && point.Y > BoundsMax.Y)) {
        return false;
    }
    const Math::Ray2D ray(point, Vector2::Right);
    int crossings = 0;
    for (int segment = 0; segment < NumSegments(); ++segment) {
        crossings += Math::Utils::RaySegmentIntersection(ray, GetSegment(segment)) ? 1 : 0;
    }
    // A ray from inside leaves the outline an odd number of times: from the middle of a square it
    // crosses one side, from a point to its left two. The gap of an open line is not counted as a
    // side.
    return crossings % 2 == 1;
}

void PolyLine::Dispose() {
    Points = {};
}

void PolyLine::Append(Vector2 position, Vector2 direction, float curveU) {
    const float length =
        Points.empty() ? 0.0f : Points.back().Length + Vector2::Distance(Points.back().Position, position);
    // The point's Tangent is the unit perpendicular of its direction, along which PointWithInset
    // moves. The direction itself keeps whatever length it came with.
    Points.push_back({position, direction, UnitOrZero(direction.Perpendicular()), curveU, length});
    // A position that is not a number is stored but kept out of the bounds.
    if (!std::isnan(position.X) && !std::isnan(position.Y)) {
        BoundsMin = Vector2::Min(BoundsMin, position);
        BoundsMax = Vector2::Max(BoundsMax, position);
    }
}

}
