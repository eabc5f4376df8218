/*
 * Provides value types for space, for cells of a space grid and for groups of four numbers. They
 * build on Vector2 and convert to and from it only when asked. Component arithmetic is constexpr
 * and inline, while operations that need trigonometry or rotations are only declared. As in the
 * plane, the compound operators rest on the plain ones and divisions are not checked for zero.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// A point or direction in space: x right, y up, z away from the camera. Equality is exact.
struct Vector3 {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    // Declared while the struct is still incomplete and defined below it.
    static const Vector3 Zero;
    static const Vector3 One;
    static const Vector3 Up;
    static const Vector3 Down;
    static const Vector3 Left;
    static const Vector3 Right;
    static const Vector3 Forward;
    static const Vector3 Back;

    // The other constructors would suppress the implicit one. It leaves the components at their
    // initial zeros.
    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : X(x), Y(y), Z(z) {}
    // Explicit, so a plane vector does not become a point in space unnoticed.
    constexpr explicit Vector3(Vector2 xy, float z = 0.0f) : X(xy.X), Y(xy.Y), Z(z) {}

    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector3 operator-() const { return {-X, -Y, -Z}; }
    constexpr Vector3 operator+(Vector3 other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
    // Component by component, as for scaling each axis on its own; Dot and Cross are the other
    // products.
    constexpr Vector3 operator*(Vector3 other) const { return {X * other.X, Y * other.Y, Z * other.Z}; }
    constexpr Vector3 operator*(float factor) const { return {X * factor, Y * factor, Z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {X / divisor, Y / divisor, Z / divisor}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }

    // Drops Z without any projection or division.
    constexpr Vector2 XY() const { return {X, Y}; }
    constexpr float SqrMagnitude() const { return X * X + Y * Y + Z * Z; }
    float Magnitude() const { return __builtin_sqrtf(SqrMagnitude()); }
    /// Zero for a vector no longer than 1e-5.
    Vector3 Normalized() const;
    // The same direction, shortened only when longer than maxLength; a shorter vector comes back
    // unchanged.
    Vector3 ClampedMagnitude(float maxLength) const;
    /// Closer than 1e-5.
    constexpr bool IsNear(Vector3 other) const { return (*this - other).SqrMagnitude() < 1e-10f; }

    // Zero for perpendicular vectors and negative when they point more than 90 degrees apart.
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
    // Perpendicular to both, and it changes sign when they are swapped: Cross(Right, Up) is
    // Forward, and Cross(Up, Right) is Back.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    /// Degrees in 0..180; 0 when either is zero.
    static float Angle(Vector3 from, Vector3 to);
    // The size is that of Angle; the sign is positive when Cross(from, to) points to the axis's
    // side. From Right to Up about Forward is 90, and about Back it is -90.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // Holds t within 0..1; LerpUnclamped extrapolates beyond it.
    static Vector3 Lerp(Vector3 from, Vector3 to, float t);
    static constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
    /// Turns the direction evenly and interpolates the length.
    static Vector3 Slerp(Vector3 from, Vector3 to, float t);
    // Goes straight towards the target by at most maxDistance and returns the target itself once
    // it is in reach.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    // The part of vector that lies along onto, which need not have unit length. Zero when onto is
    // zero.
    static Vector3 Project(Vector3 vector, Vector3 onto);
    // The normal must have unit length, or the result is scaled wrongly along it.
    static Vector3 Reflect(Vector3 direction, Vector3 normal);
    // Min and Max pick each component on its own, so the result may be neither argument: the two
    // corners of the box around both points.
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
    // The caller keeps velocity between calls; each call reads and updates it. maxSpeed limits the
    // speed as a whole, not per axis.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);
};

inline constexpr Vector3 Vector3::Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::Back{0.0f, 0.0f, -1.0f};

constexpr Vector3 operator*(float factor, Vector3 vector) {
    return vector * factor;
}

/// A cell of a three-dimensional grid.
struct Vector3Int {
    int X = 0;
    int Y = 0;
    int Z = 0;

    constexpr bool operator==(const Vector3Int&) const = default;
    constexpr Vector3Int operator+(Vector3Int other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
    constexpr Vector3Int operator-(Vector3Int other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
    // Exact for components up to 16,777,216 in either direction.
    constexpr Vector3 ToFloat() const { return {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z)}; }
};

/// Four numbers: a shader parameter, a border, a homogeneous point.
struct Vector4 {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float W = 0.0f;

    constexpr bool operator==(const Vector4&) const = default;
    constexpr Vector4 operator+(Vector4 other) const { return {X + other.X, Y + other.Y, Z + other.Z, W + other.W}; }
    constexpr Vector4 operator-(Vector4 other) const { return {X - other.X, Y - other.Y, Z - other.Z, W - other.W}; }
    constexpr Vector4 operator*(float factor) const { return {X * factor, Y * factor, Z * factor, W * factor}; }

    // Treats all four components alike, W included, and lets t leave 0..1.
    static constexpr Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t) { return from + (to - from) * t; }
};

}
