/*
 * Moves a projectile in two phases: straight flight until AimTime runs out, then homing on
 * TargetUnit at its own Speed. The launch option FollowLineSegment sets both values, and
 * UpdatePosition uses them and redraws the line from the owner.
 */
#include "battle/units/projectiles/FollowLineSegmentProjectile.h"

#include "battle/units/UnitTransform.h"
#include "battle/units/projectiles/ProjectileInitContext.h"
#include "battle/units/unit/Unit.h"
#include "core/components/layout/SpriteLineSegment.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(FollowLineSegmentProjectile, DirectProjectile) {
    FIELD(LineSegment);
}

DESCRIBE(FollowLineSegmentProjectile::FollowLineSegment, IDirectProjectileInit) {
    FIELD(Speed);
}

void FollowLineSegmentProjectile::FollowLineSegment::Apply(DirectProjectile& projectile,
                                                           const ProjectileInitContext& context) {
    // Other kinds of projectile are left unchanged.
    if (auto* follower = Cast<FollowLineSegmentProjectile>(&projectile)) {
        const float launchSpeed = follower->GetSpeed();
        const float distance = Vector2::Distance(context.AttackPoint, context.TargetPoint);
        follower->Speed = Speed;
        // The time to reach the target point at launch speed: 6 units at 3 a second give 2
        // seconds. With no launch speed, homing begins with the first step.
        follower->AimTime = launchSpeed > 0.0f ? distance / launchSpeed : 0.0f;
    }
}

void FollowLineSegmentProjectile::UpdatePosition(float time) {
    // Both units are read below, so losing either ends the flight.
    if (!IsOwnerAlive() || !TargetUnit) {
        Destroy();
        return;
    }
    // Time is taken off before the test, so the step that takes AimTime below zero already homes.
    AimTime -= time;
    if (AimTime >= 0.0f) {
        DirectProjectile::UpdatePosition(time);
    } else {
        MoveTo(Vector2::MoveTowards(Position(), TargetUnit->Transform->Position, Speed * time));
    }
    // Drawn after the move, so that the line ends at the new position.
    LineSegment->SetPosition(OwnerUnit->Transform->Position, Position());
}

}
