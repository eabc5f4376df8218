#pragma once

#include "engine/math/Quaternion.h"

namespace engine {

/// A transformation of space, stored column by column as OpenGL takes it. The default is the identity.
struct Matrix4 {
    float M[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    /// Scales, then rotates, then moves.
    static Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);
    /// Both projections look along +z and map nearPlane..farPlane to -1..1.
    static Matrix4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);
    static Matrix4 Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);

    constexpr bool operator==(const Matrix4&) const = default;
    /// Applies other first, then this.
    Matrix4 operator*(const Matrix4& other) const;
    Vector4 operator*(Vector4 vector) const;
    /// All zeros when there is no inverse, as under a scale of zero.
    Matrix4 Inverse() const;

    constexpr float At(int row, int column) const { return M[column * 4 + row]; }
    constexpr Vector3 Translation() const { return {M[12], M[13], M[14]}; }
    constexpr Vector3 TransformVector(Vector3 v) const {
        return {M[0] * v.X + M[4] * v.Y + M[8] * v.Z, M[1] * v.X + M[5] * v.Y + M[9] * v.Z,
                M[2] * v.X + M[6] * v.Y + M[10] * v.Z};
    }
    /// For matrices without perspective; see ProjectPoint.
    constexpr Vector3 TransformPoint(Vector3 point) const { return TransformVector(point) + Translation(); }
    /// TransformPoint with the perspective division.
    Vector3 ProjectPoint(Vector3 point) const;
};

}
