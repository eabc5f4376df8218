#pragma once

#include "engine/math/Matrix4.h"

namespace engine {

/// The part of the world that a view shows.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);

    /// False when the upright box surely lies outside.
    bool Touches(Vector3 center, Vector3 extents) const;

private:
    /// Points p with Dot(Normal, p) + Offset >= 0 are inside.
    struct Plane {
        Vector3 Normal;
        Vector3 AbsoluteNormal;
        float Offset = 0.0f;
    };

    Plane _planes[6];
};

}
