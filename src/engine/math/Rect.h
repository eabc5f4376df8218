#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// An upright rectangle; X and Y are its lowest corner.
struct Rect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.X, min.Y, max.X - min.X, max.Y - min.Y}; }
    static constexpr Rect FromCenter(Vector2 center, Vector2 size) {
        return FromMinMax(center - size * 0.5f, center + size * 0.5f);
    }

    constexpr bool operator==(const Rect&) const = default;
    constexpr float XMax() const { return X + Width; }
    constexpr float YMax() const { return Y + Height; }
    constexpr Vector2 Min() const { return {X, Y}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Size() const { return {Width, Height}; }
    constexpr Vector2 Center() const { return Min() + Size() * 0.5f; }
    /// The point at a fraction of the width and height.
    constexpr Vector2 PointAt(Vector2 fraction) const { return Min() + Size() * fraction; }

    /// The lower edges count as inside, the upper ones do not.
    constexpr bool Contains(Vector2 point) const {
        return point.X >= X && point.X < XMax() && point.Y >= Y && point.Y < YMax();
    }
    constexpr bool Overlaps(const Rect& other) const {
        return other.XMax() > X && other.X < XMax() && other.YMax() > Y && other.Y < YMax();
    }
    /// Of no size when the two do not overlap.
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
    /// Grown by margin on every side.
    Rect Expanded(float margin) const;
    Vector2 ClosestPoint(Vector2 point) const;
};

/// An upright box in space.
struct Bounds {
    Vector3 Center;
    Vector3 Size;

    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

    constexpr bool operator==(const Bounds&) const = default;
    constexpr Vector3 Extents() const { return Size * 0.5f; }
    constexpr Vector3 Min() const { return Center - Extents(); }
    constexpr Vector3 Max() const { return Center + Extents(); }
    constexpr Rect XY() const { return Rect::FromCenter(Center.XY(), Size.XY()); }

    /// The surface counts as inside.
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
};

}
