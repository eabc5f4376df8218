#pragma once

#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
class CapsuleCollider;
class CircleCollider;
class Transform;
}

namespace game {

/// A unit's colliders in world units, relative to its position, for overlap tests that bypass the physics.
struct CollidersGeometryCache {
    float Radius = 0.0f;
    Vector2 ColliderOffsetWorld;
    float HitRadius = 0.0f;  ///< 0 without a hit trigger.
    Vector2 HitOffsetA;      ///< The two ends of the hit capsule's inner segment.
    Vector2 HitOffsetB;

    void UpdateCollider(const CircleCollider& collider, const Transform& body);
    void UpdateHitTrigger(const CapsuleCollider* capsule, const Transform& body);
};

}
