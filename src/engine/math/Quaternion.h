#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// A rotation, of unit length. Angles are in degrees; Euler angles turn about z, then x, then y.
struct Quaternion {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float W = 1.0f;

    static const Quaternion Identity;

    static Quaternion FromEuler(Vector3 degrees);
    /// Counter-clockwise on the screen.
    static Quaternion AroundZ(float degrees);
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Turns +z to forward, with +y as near to up as it can be. Identity for a zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up);
    /// The shortest turn; opposite directions in the plane turn about z.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    /// Each angle in 0..360.
    Vector3 Euler() const;
    constexpr Quaternion Inverse() const { return {-X, -Y, -Z, W}; }
    Quaternion Normalized() const;

    constexpr bool operator==(const Quaternion&) const = default;
    /// Applies other first, then this.
    constexpr Quaternion operator*(const Quaternion& other) const {
        return {W * other.X + X * other.W + Y * other.Z - Z * other.Y,
                W * other.Y + Y * other.W + Z * other.X - X * other.Z,
                W * other.Z + Z * other.W + X * other.Y - Y * other.X,
                W * other.W - X * other.X - Y * other.Y - Z * other.Z};
    }
    constexpr Quaternion& operator*=(const Quaternion& other) { return *this = *this * other; }
    constexpr Vector3 operator*(Vector3 vector) const {
        const Vector3 axis{X, Y, Z};
        const Vector3 twice = Vector3::Cross(axis, vector) * 2.0f;
        return vector + twice * W + Vector3::Cross(axis, twice);
    }
    constexpr Vector2 operator*(Vector2 vector) const { return (*this * Vector3(vector)).XY(); }

    static float Dot(Quaternion a, Quaternion b);
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Lerp(Quaternion from, Quaternion to, float t);
    static Quaternion Slerp(Quaternion from, Quaternion to, float t);
    static Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
};

inline constexpr Quaternion Quaternion::Identity{};

}
