/*
 * Takes the six planes that bound a view from its view-projection matrix and tests boxes against
 * them.
 */
#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {

Frustum::Frustum(const Matrix4& viewProjection) {
    for (int index = 0; index < 6; ++index) {
        // Even planes add a row to the last one, odd ones subtract it: for x, 0 gives x >= -w and
        // 1 gives x <= w.
        const float sign = index % 2 == 0 ? 1.0f : -1.0f;
        const auto term = [&](int column) {
            return viewProjection.At(3, column) + sign * viewProjection.At(index / 2, column);
        };
        const Vector3 normal{term(0), term(1), term(2)};
        _planes[index] = {normal, {std::abs(normal.X), std::abs(normal.Y), std::abs(normal.Z)}, term(3)};
    }
}

bool Frustum::Touches(Vector3 center, Vector3 extents) const {
    for (const Plane& plane : _planes) {
        // Tests the box corner furthest along the normal. If even that is outside, the whole box
        // is.
        if (Vector3::Dot(plane.Normal, center) + Vector3::Dot(plane.AbsoluteNormal, extents) + plane.Offset < 0.0f) {
            return false;
        }
    }
    return true;
}

}
