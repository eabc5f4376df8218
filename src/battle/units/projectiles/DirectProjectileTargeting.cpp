/*
 * Chooses targets for projectiles and turns them towards these. ChangeTargetOnHit and
 * ChangeTargetOnInit search once per event and renew the lifetime on success, while the other two
 * options start routines that act in each fixed step. The searches share Retarget, which writes
 * TargetUnit and steers. UnitAutoAim only steers, towards whatever unit its selector names, and
 * leaves TargetUnit alone.
 */
#include "battle/units/projectiles/DirectProjectileTargeting.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleExtensions.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

bool IsAlive(Handle<Unit> unit) {
    return unit && !unit->Health->IsDead;
}

/// Replaces the target by the enemy nearest to the point, or by none, and says whether there is one.
bool Retarget(DirectProjectile& projectile, Vector2 from, float range) {
    // Leaves out the dead and the units still blocked in HittedUnits. A unit that was hit with a
    // cooldown can be chosen again once that has run out.
    const auto isOut = [&](Unit& unit) { return unit.Health->IsDead || projectile.HittedUnits.Contains(unit); };
    // The old target is overwritten even when nothing is found. The projectile then has no target
    // but keeps its course, as SteerTowards is not reached.
    projectile.TargetUnit = BattleExtensions::GetNearestEnemyInRange(*Battle::Active, from, range, isOut);
    if (!projectile.TargetUnit) {
        return false;
    }
    projectile.SteerTowards(*projectile.TargetUnit);
    return true;
}

void RetargetWithFullLife(DirectProjectile& projectile, Vector2 from, float range) {
    // Only a successful search renews the lifetime. With an InitialLifetime of 3 and 0.5 seconds
    // left, a new target brings it back to 3, while a failed search leaves the 0.5 to run out.
    if (Retarget(projectile, from, range)) {
        projectile.LifeTime = projectile.InitialLifetime;
    }
}

Routine ReplaceDeadTargets(Handle<DirectProjectile> projectile, float range) {
    while (projectile->IsEnabled() && Battle::Active) {
        // A missing target counts as a dead one, so after a failed search the next step tries
        // again from wherever the projectile is by then. LifeTime is not renewed here.
        if (!IsAlive(projectile->TargetUnit)) {
            Retarget(*projectile, projectile->Position(), range);
        }
        co_yield NextFixedStep;
    }
}

Routine AutoAim(Handle<DirectProjectile> projectile, Ref<DirectProjectile::UnitAutoAim::IUnitSelector> selector) {
    while (projectile->IsEnabled() && Battle::Active) {
        // When the selector names no unit or a dead one, the projectile flies straight on for this
        // step and asks again in the next.
        if (const Handle<Unit> unit = selector->GetUnit(*projectile); IsAlive(unit)) {
            projectile->SteerTowards(*unit);
        }
        co_yield NextFixedStep;
    }
}

}

DESCRIBE(DirectProjectile::ChangeTargetOnHit, IDirectProjectileInit) {
    FIELD(NextTargetInRange);
}

DESCRIBE(DirectProjectile::ChangeTargetOnInit, IDirectProjectileInit) {
    FIELD(TargetInRange);
}

DESCRIBE(DirectProjectile::ChangeTargetOnCurrentTargetDead, IDirectProjectileInit) {
    FIELD(NextTargetInRange);
}

DESCRIBE(DirectProjectile::UnitAutoAim, IDirectProjectileInit) {
    FIELD(Target);
}

DESCRIBE(DirectProjectile::UnitAutoAim::IUnitSelector) {
    // Lets a selector be written as plain text: "Hero" becomes an object whose $type is
    // "DirectProjectile::UnitAutoAim::Hero". The text must therefore be the exact name of a nested
    // class. Other values yield an empty Json.
    type.Shorthand([](const Json& value) {
        return value.IsText() ? Json::MakeObject({{"$type", "DirectProjectile::UnitAutoAim::" + value.AsText()}})
                              : Json();
    });
}

DESCRIBE(DirectProjectile::UnitAutoAim::Hero, DirectProjectile::UnitAutoAim::IUnitSelector) {}
DESCRIBE(DirectProjectile::UnitAutoAim::RandomEnemy, DirectProjectile::UnitAutoAim::IUnitSelector) {}
DESCRIBE(DirectProjectile::UnitAutoAim::CurrentTarget, DirectProjectile::UnitAutoAim::IUnitSelector) {}

void DirectProjectile::ChangeTargetOnHit::Apply(DirectProjectile& projectile, const ProjectileInitContext&) {
    // Asked once, at launch. A projectile that refuses, as FollowLineSegmentProjectile does, never
    // gets the subscription.
    if (projectile.CanChangeTarget()) {
        projectile.OnUnitHit.Add([self = Handle(projectile), range = NextTargetInRange](Unit& unit) {
            // The range is measured from the unit that was hit, not from the projectile.
            RetargetWithFullLife(*self, unit.Transform->Position, range);
        });
    }
}

void DirectProjectile::ChangeTargetOnInit::Apply(DirectProjectile& projectile, const ProjectileInitContext&) {
    if (projectile.CanChangeTarget()) {
        RetargetWithFullLife(projectile, projectile.Position(), TargetInRange);
    }
}

void DirectProjectile::ChangeTargetOnCurrentTargetDead::Apply(DirectProjectile& projectile,
                                                              const ProjectileInitContext&) {
    projectile.StartRoutine(ReplaceDeadTargets(projectile, NextTargetInRange));
}

void DirectProjectile::UnitAutoAim::Apply(DirectProjectile& projectile, const ProjectileInitContext&) {
    projectile.StartRoutine(AutoAim(projectile, Target));
}

Handle<Unit> DirectProjectile::UnitAutoAim::Hero::GetUnit(DirectProjectile&) {
    // Relies on an active battle, which AutoAim checks before each call.
    return Battle::Active->Hero;
}

Handle<Unit> DirectProjectile::UnitAutoAim::RandomEnemy::GetUnit(DirectProjectile&) {
    return CollectionExtensions::GetRandom(Battle::Active->Units);
}

Handle<Unit> DirectProjectile::UnitAutoAim::CurrentTarget::GetUnit(DirectProjectile& projectile) {
    // Read anew in each step, so the aim follows when another option replaces TargetUnit.
    return projectile.TargetUnit;
}

}
