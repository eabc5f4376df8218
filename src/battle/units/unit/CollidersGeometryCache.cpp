/*
 * Turns a unit's colliders into plain numbers scaled to the world. The results are snapshots, so
 * they must be updated again when the scale or a collider changes.
 */
#include "battle/units/unit/CollidersGeometryCache.h"

#include "engine/physics/Colliders.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// A mirrored body has a negative scale, which must not make a radius negative.
Vector2 AbsoluteScale(const Transform& body) {
    const Vector3 scale = body.WorldScale();
    return {std::abs(scale.X), std::abs(scale.Y)};
}

}

void CollidersGeometryCache::UpdateCollider(const CircleCollider& collider, const Transform& body) {
    const Vector2 scale = AbsoluteScale(body);
    Radius = scale.X * collider.Radius();
    ColliderOffsetWorld = scale * collider.Offset();
}

void CollidersGeometryCache::UpdateHitTrigger(const CapsuleCollider* capsule, const Transform& body) {
    if (!capsule) {
        HitRadius = 0.0f;
        HitOffsetA = Vector2::Zero;
        HitOffsetB = Vector2::Zero;
        return;
    }
    const Vector2 scale = AbsoluteScale(body);
    const Vector2 half = scale * capsule->Size() / 2.0f;
    const bool horizontal = capsule->Direction() == CapsuleDirection::Horizontal;
    const Vector2 axis = horizontal ? Vector2::Right : Vector2::Up;

    HitRadius = horizontal ? half.Y : half.X;
    // A horizontal capsule of 4 by 2 at scale 1 has radius 1 and ends 1 to either side of its
    // centre. If it is no longer than it is thick, both ends meet in the centre.
    const Vector2 halfSegment = axis * std::max(Vector2::Dot(half, axis) - HitRadius, 0.0f);
    const Vector2 centre = scale * capsule->Offset();
    HitOffsetA = centre - halfSegment;
    HitOffsetB = centre + halfSegment;
}

}
