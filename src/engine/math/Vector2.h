/*
 * Provides small value types for the plane, one with float and one with int components, that are
 * copied freely and own nothing. Simple arithmetic is constexpr and inline here, while operations
 * that need trigonometry or other math helpers are only declared. The compound operators are built
 * on the plain ones, so a change to operator+ also changes operator+=.
 */
#pragma once

namespace engine {

/// A point or direction in the plane. Equality is exact; IsNear allows for rounding.
struct Vector2 {
    float X = 0.0f;
    float Y = 0.0f;

    // Only declared here, since the struct is still incomplete at this point; the values follow
    // below it.
    static const Vector2 Zero;
    static const Vector2 One;
    static const Vector2 Up;
    static const Vector2 Down;
    static const Vector2 Left;
    static const Vector2 Right;

    // Compares component by component without tolerance, so a vector holding a NaN is not equal
    // even to itself.
    constexpr bool operator==(const Vector2&) const = default;
    constexpr Vector2 operator-() const { return {-X, -Y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {X - other.X, Y - other.Y}; }
    // Component by component, not a dot product: (2, 3) * (4, 5) is (8, 15).
    constexpr Vector2 operator*(Vector2 other) const { return {X * other.X, Y * other.Y}; }
    constexpr Vector2 operator/(Vector2 other) const { return {X / other.X, Y / other.Y}; }
    constexpr Vector2 operator*(float factor) const { return {X * factor, Y * factor}; }
    // A zero divisor is not checked and yields infinities or NaN.
    constexpr Vector2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }

    // Enough for comparing lengths, and it spares the root.
    constexpr float SqrMagnitude() const { return X * X + Y * Y; }
    float Magnitude() const { return __builtin_sqrtf(SqrMagnitude()); }
    /// Zero for a vector no longer than 1e-5.
    Vector2 Normalized() const;
    // The same direction, shortened only when longer than maxLength.
    Vector2 ClampedMagnitude(float maxLength) const;
    /// Turned a quarter counter-clockwise.
    constexpr Vector2 Perpendicular() const { return {-Y, X}; }
    /// Turned counter-clockwise.
    Vector2 Rotated(float degrees) const;
    /// Degrees counter-clockwise from Right, in -180..180.
    float Heading() const;
    /// Closer than 1e-5.
    constexpr bool IsNear(Vector2 other) const { return (*this - other).SqrMagnitude() < 1e-10f; }

    // The unit vector at that heading, the inverse of Heading: 0 is Right and 90 is Up, up to
    // rounding.
    static Vector2 FromHeading(float degrees);
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.X * b.X + a.Y * b.Y; }
    // The signed area of the parallelogram both span. Cross(Right, Up) is 1 and Cross(Up, Right)
    // is -1, so the order of arguments matters.
    static constexpr float Cross(Vector2 a, Vector2 b) { return a.X * b.Y - a.Y * b.X; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    /// Degrees in 0..180; 0 when either is zero.
    static float Angle(Vector2 from, Vector2 to);
    /// Positive counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to);
    // Holds t within 0..1, where LerpUnclamped goes on past the ends: from 0 to 10, a t of 1.5
    // gives 15 there.
    static Vector2 Lerp(Vector2 from, Vector2 to, float t);
    static constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
    // Stops exactly on the target once it is within maxDistance. A negative distance moves away
    // from it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
    static Vector2 Reflect(Vector2 direction, Vector2 normal);
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);
    // The velocity is the motion's memory: the caller keeps it from one call to the next and
    // passes the same variable again.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                              float deltaTime);
};

// Being inline, the constants can be defined in a header that many sources include.
inline constexpr Vector2 Vector2::Zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::One{1.0f, 1.0f};
inline constexpr Vector2 Vector2::Up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::Down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::Left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::Right{1.0f, 0.0f};

constexpr Vector2 operator*(float factor, Vector2 vector) {
    return vector * factor;
}

/// A cell of a grid, a size in pixels, or a pair of whole limits.
struct Vector2Int {
    int X = 0;
    int Y = 0;

    constexpr bool operator==(const Vector2Int&) const = default;
    // Orders by X and then by Y, so (1, 9) comes before (2, 0). It agrees with the equality above,
    // which lets cells serve as keys of an ordered map.
    constexpr bool operator<(Vector2Int other) const { return X != other.X ? X < other.X : Y < other.Y; }
    constexpr Vector2Int operator-() const { return {-X, -Y}; }
    constexpr Vector2Int operator+(Vector2Int other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vector2Int operator-(Vector2Int other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vector2Int operator*(int factor) const { return {X * factor, Y * factor}; }
    constexpr Vector2Int& operator+=(Vector2Int other) { return *this = *this + other; }
    constexpr Vector2Int& operator-=(Vector2Int other) { return *this = *this - other; }
    // Exact up to 16,777,216 in either direction; beyond that a float can no longer hold every
    // whole number.
    constexpr Vector2 ToFloat() const { return {static_cast<float>(X), static_cast<float>(Y)}; }

    static Vector2Int Round(Vector2 value);
    static Vector2Int Floor(Vector2 value);
};

}
