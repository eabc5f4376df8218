/*
 * Evaluates cubic curves from four control points, and flattens a spline's points into knots by
 * dropping Z.
 */
#include "presentation/shapes/Bezier2D.h"

namespace game::ShapeTools::GeometryUtils::Bezier2D {

std::vector<Knot> GetKnots(const engine::Spline& spline) {
    std::vector<Knot> knots;
    for (const engine::SplinePoint& point : spline.Points) {
        knots.push_back({point.Position.XY(), point.LeftTangent.XY(), point.RightTangent.XY()});
    }
    return knots;
}

Vector2 GetPosition(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    return engine::CubicBezier(p0, p1, p2, p3, t);
}

Vector2 GetGradient(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    const float s = 1.0f - t;
    // The derivative, not a unit vector. At t = 0 it is 3 * (p1 - p0), so it vanishes where a knot
    // has no outgoing tangent.
    return (p1 - p0) * (3.0f * s * s) + (p2 - p1) * (6.0f * s * t) + (p3 - p2) * (3.0f * t * t);
}

std::pair<Vector2, Vector2> GetPositionAndGradient(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    return {GetPosition(p0, p1, p2, p3, t), GetGradient(p0, p1, p2, p3, t)};
}

}
