#pragma once

#include "battle/units/unit/AddedVelocity.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

/// How a unit moves: turns its own speed and the velocities added to it into the velocity of its body.
/// The defaults are those of a unit that stands still.
class IUnitMove : public virtual Object {
public:
    virtual bool IsMoving() const { return false; }
    /// The speed of the unit's kind, before any scaling.
    virtual float SpeedBase() const { return 0.0f; }
    virtual void SetSpeedBase(float speed) {}
    /// Units a second.
    virtual float Speed() const { return 0.0f; }
    virtual void SetSpeed(float speed) {}
    /// Scales the own speed and charges. Negative counts as 0.
    virtual float SpeedMultiplayer() const { return 1.0f; }
    virtual void SetSpeedMultiplayer(float multiplier) {}
    /// As last written to the body.
    virtual Vector2 Velocity() const = 0;

    virtual void Update(float time) {}

    /// Refuses that type until the unit returns to its pool.
    virtual void IgnoreVelocity(AddedVelocityType type) {}
    virtual bool CanAddVelocity(AddedVelocityType type) const { return false; }
    /// None when refused. With a time of 0 or less it lasts until it is removed.
    virtual Ref<AddedVelocity> AddVelocity(AddedVelocityType type, Vector2 velocity, float time) { return {}; }
    /// Harmless for none, or for one that has ended.
    virtual void RemoveAddedVelocity(const Ref<AddedVelocity>& velocity) {}

    /// Not normalised: a shorter direction moves more slowly.
    virtual void SetDirection(Vector2 direction) {}
    virtual void SetFacingDirection(Vector2 direction) {}
    virtual void ReturnToPool() {}

    virtual Vector2 MoveDirection() const = 0;
    /// 1 for right, -1 for left.
    virtual float FacingDirection() const = 0;
    virtual bool CalcFacingDirectionFromMovement() const = 0;
    virtual void SetCalcFacingDirectionFromMovement(bool calculate) = 0;
    /// The clearance kept from walls; 0 or less turns avoidance off.
    virtual float AvoidObstaclesRadius() const = 0;
    virtual void SetAvoidObstaclesRadius(float radius) = 0;
    /// 0 or less makes the unit immune to knockback.
    virtual float KnockbackMultiplayer() const = 0;
    virtual void SetKnockbackMultiplayer(float multiplier) = 0;
};

}
