#pragma once

#include "engine/math/Rect.h"
#include "engine/reflect/TypeInfo.h"

#include <vector>

/// Overlap tests, circles in the x-z plane and cubic Bezier curves.
namespace game::GeomUtil {

/// Touching counts.
bool RectIntersectsCircle(Vector2 rectCenter, Vector2 rectHalfSize, Vector2 circleCenter, float circleRadiusSquared);
/// Whether the segment from a to b meets the rectangle.
bool LineIntersectsRect(Vector2 a, Vector2 b, const Rect& r);

Vector3 GetPointOnCircle(Vector3 center, float radius, int degrees);
Vector3 GetTangentToCircle(Vector3 center, float radius, int degrees, float length);
/// Zero for a point on the vertical line through the centre.
Vector3 GetTangentToCircle(Vector3 point, Vector3 center, float length);

/// p0 to p3 are the control points; t is clamped to 0..1.
namespace Bezier {

Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
Vector3 GetGradient(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
/// The points at t = i / resolution, so without p3 itself.
std::vector<Vector3> GetPath(int resolution, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);

}

}
