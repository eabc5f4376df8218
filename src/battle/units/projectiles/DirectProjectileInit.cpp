/*
 * Turns a launch context into the state of a flying projectile. Apply plans speed and lifetime
 * first, then fills in damage, owner, motion, looks, collision and knockback, and checks the
 * passable walls last, once layer and colliders are set. It overwrites most values, so launch
 * options that build on them have to follow it. CheckContent rejects settings that PlanFlight
 * could not turn into a proper flight.
 */
#include "battle/units/projectiles/DirectProjectileInit.h"

#include "battle/behaviours/vocabulary/ContentShorthands.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/ProfMarkers.h"
#include "battle/units/projectiles/DirectProjectileHitOptions.h"
#include "battle/units/projectiles/ProjectileInitContext.h"
#include "core/math/MathUtils.h"
#include "core/values/IValueGetter.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(IDirectProjectileInit) {
    type.Shorthand([](const Json& value) { return ContentShorthands::Expand(value, "DirectProjectile"); });
}

DESCRIBE_ENUM(DirectProjectileInit::ProjectileMoveMode, ToDirection, ToPointFixedSpeed, ToPointFixedLifetime);

DESCRIBE(DirectProjectileInit) {
    FIELD(MoveMode);
    FIELD(Speed);
    FIELD(Lifetime).Optional();
    FIELD(IsTrigger);
    FIELD(HitCount);
    FIELD(ReduceDamageByHit);
    FIELD(InteractWithObstacles);
    FIELD(ReflectFromWalls);
    FIELD(DisableKnockack);
    FIELD(OrientToDirection);
    FIELD(ApplyOwnerSizeMultiplier);
    type.Shorthand("Speed");
}

void DirectProjectileInit::Apply(DirectProjectile& projectile, const ProjectileInitContext& context) const {
    projectile.Weapon = context.Weapon;
    projectile.ApplyWeaponSkin(context.Weapon);
    const Vector2 direction = (context.TargetPoint - context.AttackPoint).Normalized();
    const Flight flight = PlanFlight(projectile, context);

    const auto scope = Prof::Start(ProfMarkersProjectile::InitApplyDamage);
    projectile.TakeDamageFrom(context);

    scope.Section(ProfMarkersProjectile::InitApplyBonuses);
    projectile.RefillBonuses();
    projectile.OwnerUnit = context.Owner;
    projectile.TargetUnit = context.TargetUnit;
    projectile.InitialLifetime = flight.Lifetime;
    projectile.LifeTime = flight.Lifetime;
    projectile.Velocity = Vector3(direction * flight.Speed);
    projectile.ShouldApplyOwnerSizeMultiplier = ApplyOwnerSizeMultiplier;
    // UpdateSize runs inside and reads the owner and the multiplier flag, so both must be set by
    // now, or the projectile would start at the wrong scale.
    ApplyFake(projectile, direction);
    projectile.HitCount = HitCount;
    projectile.ReduceDamageByHit = ReduceDamageByHit;
    if (projectile.Collider) {
        projectile.Collider->SetIsTrigger(IsTrigger);
    }

    scope.Section(ProfMarkersProjectile::InitApplyKnockback);
    // When knockback is disabled the field is not written. A reused projectile then has the 0 that
    // ResetLaunchState gave it.
    if (!DisableKnockack) {
        projectile.Knockback = context.GetKnockback();
    }
    DirectProjectile::InteractWithObstacles::Apply(projectile, InteractWithObstacles);
    ApplyReflection(projectile);

    scope.Section(ProfMarkersProjectile::InitApplyCheckWalls);
    if (Battle::Active) {
        Battle::Active->CheckPassableWalls(projectile);
    }
}

void DirectProjectileInit::ApplyFake(DirectProjectile& projectile, Vector2 direction) const {
    // Either the template or the launch can switch this on, and the launch cannot switch it off.
    // ResetForReuse puts the template's value back, or one such launch would affect all later ones
    // of the same object.
    projectile.OrientToDirection = projectile.OrientToDirection || OrientToDirection;
    projectile.Size = Vector3::One;
    projectile.UpdateSize();
    if (projectile.OrientToDirection) {
        projectile.SetRightDirection(direction);
    }
}

// A missing lifetime would otherwise show only at launch, as a logged error and a flight of 1
// second. A speed of 0 would give a lifetime of 0, which ends the projectile at its next Update.
void DirectProjectileInit::CheckContent() const {
    if (MoveMode == ProjectileMoveMode::ToPointFixedLifetime && !Lifetime) {
        Throw("A projectile with a fixed lifetime needs a Lifetime");
    }
    if (MoveMode == ProjectileMoveMode::ToPointFixedSpeed && Speed <= 0.0f) {
        Throw("A projectile with a fixed speed needs a Speed above 0");
    }
}

DirectProjectileInit::Flight DirectProjectileInit::PlanFlight(const DirectProjectile& projectile,
                                                              const ProjectileInitContext& context) const {
    switch (MoveMode) {
    case ProjectileMoveMode::ToDirection:
        // A given Lifetime wins over the range. Without one, a range of 12 at speed 6 gives 2 s.
        return {Speed, Lifetime ? Lifetime->Get() : MathUtils::DivideOrZero(context.GetRange(), Speed)};
    case ProjectileMoveMode::ToPointFixedSpeed:
        // The lifetime is as long as the way takes: a distance of 9 at speed 6 gives 1.5 s.
        return {Speed, MathUtils::DivideOrZero(Vector2::Distance(context.AttackPoint, context.TargetPoint), Speed)};
    case ProjectileMoveMode::ToPointFixedLifetime: {
        if (!Lifetime) {
            Log::Error("Projectile move mode with fixed Lifetime, but Lifetime not specified");
        }
        const float lifetime = Lifetime ? Lifetime->Get() : 1.0f;
        // Here the speed follows from the time, and the configured Speed is not used: a distance
        // of 9 in 3 s gives speed 3. The distance is measured from where the projectile stands,
        // not from the attack point.
        return {MathUtils::DivideOrZero(Vector2::Distance(projectile.Position(), context.TargetPoint), lifetime),
                lifetime};
    }
    }
    Log::Error("Projectile speed and lifetime not initialized");
    return {};
}

// Bouncing needs a solid contact, while the main collider may be a trigger, so the extra collider
// is made solid and is active only for launches that reflect. IsDestroyWhenHitWall then returns
// false, so the trigger contact with the same wall does not end the flight.
// RestoreTemplatePhysicsState undoes these changes on reuse.
void DirectProjectileInit::ApplyReflection(DirectProjectile& projectile) const {
    projectile.ReflectFromWalls = ReflectFromWalls;
    if (projectile.ExtraCollider) {
        projectile.ExtraCollider->GetSceneObject().SetLayer(Battle::Config->Layers.CollisionWithDefault);
        projectile.ExtraCollider->SetIsTrigger(false);
        projectile.ExtraCollider->SetActive(ReflectFromWalls);
    } else if (ReflectFromWalls) {
        Log::Error("Projectile ReflectFromWalls required ExtraCollider in projectile prefab");
    }
}

}
