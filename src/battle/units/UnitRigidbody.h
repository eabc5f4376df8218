#pragma once

#include "battle/units/unit/CollidersGeometryCache.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
class CapsuleCollider;
class CircleCollider;
class Collider;
class PhysicsBody;
}

namespace game {

class Unit;
class UnitView;

/// The root of a unit's physics body, by which a collider leads to its unit.
class UnitRigidbody : public Component {
public:
    Handle<game::Unit> Unit;  ///< The one using the body now.
    Vector2 ViewOffset;       ///< Where views and effects are placed on the body.
    Handle<PhysicsBody> Rigidbody;
    Handle<CircleCollider> Collider;     ///< The solid one.
    Handle<CapsuleCollider> HitTrigger;  ///< Optional: what hits are tested against.
    CollidersGeometryCache CollidersGeometry;

    Handle<UnitView> View() const;

    /// The unit of the body on the collider's own object, or null.
    static game::Unit* UnitOf(const engine::Collider& collider);

protected:
    void WhenCreated() override;
};

}
