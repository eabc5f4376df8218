/*
 * Tests overlaps in a plane and computes points and directions on circles and cubic curves. The
 * functions keep no state and build on each other: the tangent by degrees first finds its point on
 * the circle, and GetPath samples GetPoint.
 */
#include "core/math/GeomUtil.h"

#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace game::GeomUtil {

bool RectIntersectsCircle(Vector2 rectCenter, Vector2 rectHalfSize, Vector2 circleCenter, float circleRadiusSquared) {
    // The gap between the circle's centre and the rectangle along one axis, 0 within its span.
    // Half size (2,1) at the origin and a circle at (5,5) give gaps 3 and 4, so a squared radius
    // of 25 just touches.
    const float dx = std::max(std::abs(rectCenter.X - circleCenter.X) - rectHalfSize.X, 0.0f);
    const float dy = std::max(std::abs(rectCenter.Y - circleCenter.Y) - rectHalfSize.Y, 0.0f);
    return circleRadiusSquared >= dx * dx + dy * dy;
}

bool LineIntersectsRect(Vector2 a, Vector2 b, const Rect& r) {
    const Vector2 low = Vector2::Min(a, b);
    const Vector2 high = Vector2::Max(a, b);
    if (r.X > high.X || r.XMax() < low.X || r.Y > high.Y || r.YMax() < low.Y) {
        return false;
    }
    const bool insideColumn = r.X < low.X && high.X < r.XMax();
    const bool insideRow = r.Y < low.Y && high.Y < r.YMax();
    // The bounding boxes overlap here, so a segment that stays within the columns or rows must
    // meet the rectangle. The vertical case also has to leave before the division below.
    if (insideColumn || insideRow || a.X == b.X) {
        return true;
    }
    // The slope with its sign turned. From (0,0) to (4,4) it is -1; at x 1 and 2 the heights are 1
    // and 2, so a rectangle with y from 3 to 4 is missed.
    const float fall = (a.Y - b.Y) / (b.X - a.X);
    const float leftHeight = a.Y - (r.X - a.X) * fall;
    const float rightHeight = a.Y - (r.XMax() - a.X) * fall;
    const bool passesAbove = leftHeight > r.YMax() && rightHeight > r.YMax();
    const bool passesBelow = leftHeight < r.Y && rightHeight < r.Y;
    return !passesAbove && !passesBelow;
}

Vector3 GetPointOnCircle(Vector3 center, float radius, int degrees) {
    const Vector2 offset = Vector2::FromHeading(static_cast<float>(degrees)) * radius;
    return {center.X + offset.X, center.Y, center.Z + offset.Y};
}

Vector3 GetTangentToCircle(Vector3 center, float radius, int degrees, float length) {
    return GetTangentToCircle(GetPointOnCircle(center, radius, degrees), center, length);
}

// The cross product drops the height difference, so the result is horizontal: an offset of (2,0,0)
// with length 3 gives (0,0,-3).
Vector3 GetTangentToCircle(Vector3 point, Vector3 center, float length) {
    return Vector3::Cross(Vector3::Up, point - center).Normalized() * length;
}

Vector3 Bezier::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = Math::Clamp01(t);
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// The derivative by t, not normalized: at t = 0 it is 3 * (p1 - p0).
Vector3 Bezier::GetGradient(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = Math::Clamp01(t);
    const float u = 1 - t;
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

// Resolution 4 samples t = 0, 0.25, 0.5 and 0.75; zero or less gives an empty path.
std::vector<Vector3> Bezier::GetPath(int resolution, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    std::vector<Vector3> path;
    for (int i = 0; i < resolution; ++i) {
        path.push_back(GetPoint(p0, p1, p2, p3, static_cast<float>(i) / static_cast<float>(resolution)));
    }
    return path;
}

}
