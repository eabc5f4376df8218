#pragma once

#include "engine/render/Spline.h"

#include <utility>
#include <vector>

/// Cubic Bezier curves in the plane.
namespace game::ShapeTools::GeometryUtils::Bezier2D {

using engine::Vector2;

/// A control point. Its tangents are offsets from its position.
struct Knot {
    Vector2 position;
    Vector2 inTangent;
    Vector2 outTangent;
};

std::vector<Knot> GetKnots(const engine::Spline& spline);
Vector2 GetPosition(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t);
Vector2 GetGradient(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t);
std::pair<Vector2, Vector2> GetPositionAndGradient(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t);

}
