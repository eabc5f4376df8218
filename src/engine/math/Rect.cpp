/*
 * Combines and clamps rectangles and boxes by working on their lowest and highest corners, then
 * rebuilding them with FromMinMax.
 */
#include "engine/math/Rect.h"

namespace engine {

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 min = Vector2::Max(Min(), other.Min());
    // Raising the upper corner to at least min prevents a negative size: spans 0..2 and 5..6 give
    // 5..5.
    return FromMinMax(min, Vector2::Max(min, Vector2::Min(Max(), other.Max())));
}

Rect Rect::Union(const Rect& other) const {
    return FromMinMax(Vector2::Min(Min(), other.Min()), Vector2::Max(Max(), other.Max()));
}

Rect Rect::Expanded(float margin) const {
    // A negative margin shrinks, and can make the size negative.
    return {X - margin, Y - margin, Width + 2.0f * margin, Height + 2.0f * margin};
}

Vector2 Rect::ClosestPoint(Vector2 point) const {
    return Vector2::Max(Min(), Vector2::Min(point, Max()));
}

bool Bounds::Contains(Vector3 point) const {
    // Clamping leaves a point unchanged only when it is inside or on the surface.
    return ClosestPoint(point) == point;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 shared = Vector3::Min(Max(), other.Max()) - Vector3::Max(Min(), other.Min());
    // Touching faces share 0 and count, unlike in Rect::Overlaps.
    return shared.X >= 0.0f && shared.Y >= 0.0f && shared.Z >= 0.0f;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return Vector3::Max(Min(), Vector3::Min(point, Max()));
}

// A box of no size still counts as a point at Center, so start from a real point.
void Bounds::Encapsulate(Vector3 point) {
    *this = FromMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

}
