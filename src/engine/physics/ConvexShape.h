#pragma once

#include "engine/math/Rect.h"

#include <array>
#include <optional>

namespace engine {

/// How two shapes lie to each other, seen from the first.
struct ShapeGap {
    float Distance = 0.0f;  ///< Not above 0 when they overlap.
    Vector2 Point;          ///< On the second shape.
    Vector2 Normal;         ///< Out of the second shape; zero when they overlap too deeply to tell.
};

/// The hull of up to four points, grown by a radius: a point, disc, segment, capsule, triangle or box.
/// Every collider is a list of these. Each fills one line of the processor's cache, so that reading or writing one
/// loads a single line.
struct alignas(64) ConvexShape {
    /// Shapes this near count as touching.
    static constexpr float Tolerance = 1e-4f;

    std::array<Vector2, 4> Points;
    int Count = 1;
    float Radius = 0.0f;

    static ConvexShape Circle(Vector2 center, float radius);
    /// halfLength leads from the centre to the tip of a round end.
    static ConvexShape Capsule(Vector2 center, Vector2 halfLength, float radius);

    Rect Extent() const;
    ConvexShape Moved(Vector2 shift) const;
    /// Equal but for rounding errors.
    bool Resembles(const ConvexShape& other) const;

    bool Overlaps(const ConvexShape& other) const;
    ShapeGap GapTo(const ConvexShape& other) const;
    /// The first touch when this moves along a unit direction; its Distance is how far it got.
    std::optional<ShapeGap> Sweep(Vector2 direction, float maxDistance, const ConvexShape& other) const;
};

}
