#pragma once

#include "engine/math/Vector2.h"

namespace game::ShapeTools::Math {

/// A half-line in the plane.
struct Ray2D {
    engine::Vector2 Origin;
    engine::Vector2 Direction;

    Ray2D(engine::Vector2 origin, engine::Vector2 direction);
    /// From the point (0, 0).
    explicit Ray2D(engine::Vector2 direction);
};

/// A straight piece between two points.
struct Segment2D {
    engine::Vector2 Start;
    engine::Vector2 End;

    engine::Vector2 DirectionVector() const;
    float LengthSq() const;
    float Length() const;
};

namespace Utils {

/// The segment's ends count as part of it; a parallel segment is never met.
bool RaySegmentIntersection(const Ray2D& ray, const Segment2D& segment);

}

}
