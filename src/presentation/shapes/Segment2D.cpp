/*
 * Vector arithmetic for half-lines and segments, with a test of whether the two meet.
 */
#include "presentation/shapes/Segment2D.h"

#include <cmath>
#include <limits>

namespace game::ShapeTools::Math {

using engine::Vector2;

Ray2D::Ray2D(Vector2 origin, Vector2 direction) : Origin(origin), Direction(direction) {}

Ray2D::Ray2D(Vector2 direction) : Direction(direction) {}

Vector2 Segment2D::DirectionVector() const {
    return End - Start;
}

float Segment2D::LengthSq() const {
    return DirectionVector().SqrMagnitude();
}

float Segment2D::Length() const {
    return DirectionVector().Magnitude();
}

bool Utils::RaySegmentIntersection(const Ray2D& ray, const Segment2D& segment) {
    const Vector2 along = segment.DirectionVector();
    const Vector2 offset = ray.Origin - segment.Start;
    const float denominator = Vector2::Cross(ray.Direction, along);
    // Parallel directions give a cross product near zero, so this also guards the divisions below.
    // A segment of zero length ends here too.
    if (std::abs(denominator) < std::numeric_limits<float>::epsilon()) {
        return false;
    }
    const float onRay = Vector2::Cross(along, offset) / denominator;
    const float onSegment = Vector2::Cross(ray.Direction, offset) / denominator;
    // From (0, 0) along (1, 0), a segment from (2, -1) to (2, 1) gives onRay 2 and onSegment 0.5,
    // so they meet.
    return onRay >= 0.0f && onSegment >= 0.0f && onSegment <= 1.0f;
}

}
