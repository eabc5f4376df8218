/*
 * Launch options that adjust what DirectProjectileInit has written. They must be applied after it,
 * since it assigns the layer, the trigger flag, the hit count and the damage loss outright and
 * would overwrite them. Their own order counts too: SetHitCount discards an AddHitCount that came
 * before it, while one that comes after builds on its result.
 */
#include "battle/units/projectiles/DirectProjectileHitOptions.h"

#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/units/projectiles/ProjectileInitContext.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/IProjectileWeapon.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(DirectProjectile::InteractWithObstacles, IDirectProjectileInit) {
    FIELD(Interact);
}

DESCRIBE(DirectProjectile::IsTirgger, IDirectProjectileInit) {
    FIELD(IsTrigger);
}

DESCRIBE(DirectProjectile::SetGhost, IDirectProjectileInit) {
    FIELD(IsGhost);
}

DESCRIBE(DirectProjectile::SetHitCount, IDirectProjectileInit) {
    FIELD(Count);
}

DESCRIBE(DirectProjectile::AddHitCount, IDirectProjectileInit) {
    FIELD(Count);
}

DESCRIBE(DirectProjectile::AddHitCountFromVariable, IDirectProjectileInit) {
    FIELD(Count);
}

DESCRIBE(DirectProjectile::AddReduceDamageByHit, IDirectProjectileInit) {
    FIELD(Percent);
}

DESCRIBE(DirectProjectile::IgnoreOwner, IDirectProjectileInit) {}

// The current layer tells the side. The two enemy trigger layers turn into each other, and a
// projectile on any other layer goes to one of the hero pair. DirectProjectileInit calls this as
// well, so the option replaces its choice.
void DirectProjectile::InteractWithObstacles::Apply(Projectile& projectile, bool interact) {
    const BattleConfig::LayersConfig& layers = Battle::Config->Layers;
    SceneObject& object = projectile.GetSceneObject();
    if (object.Layer() == layers.EnemyTrigger || object.Layer() == layers.EnemyTriggerPlusDefault) {
        object.SetLayer(interact ? layers.EnemyTriggerPlusDefault : layers.EnemyTrigger);
    } else {
        object.SetLayer(interact ? layers.HeroTriggerPlusDefault : layers.HeroTrigger);
    }
}

void DirectProjectile::InteractWithObstacles::Apply(DirectProjectile& projectile, const ProjectileInitContext&) {
    Apply(projectile, Interact);
}

void DirectProjectile::IsTirgger::Apply(DirectProjectile& projectile, const ProjectileInitContext&) {
    if (projectile.Collider) {
        projectile.Collider->SetIsTrigger(IsTrigger);
    }
}

void DirectProjectile::SetGhost::Apply(DirectProjectile& projectile, const ProjectileInitContext&) {
    // The launch has already checked the walls with the present flag, so only a change needs
    // another check.
    if (projectile.IsGhost == IsGhost) {
        return;
    }
    projectile.IsGhost = IsGhost;
    if (Battle::Active) {
        Battle::Active->CheckPassableWalls(projectile);
    }
}

void DirectProjectile::SetHitCount::Apply(DirectProjectile& projectile, const ProjectileInitContext& context) {
    // Get takes no arguments, so the launch's context must be made current before the value is
    // read.
    EvaluationContext::SetCurrent(context.Context);
    projectile.HitCount = Math::ToInt(Count->Get());
}

void DirectProjectile::AddHitCount::Apply(DirectProjectile& projectile, const ProjectileInitContext&) {
    // A count of 0 ends at the first contact. Adding 2 to it would let the projectile take two
    // contacts, so it is left alone.
    if (projectile.HitCount >= 1) {
        projectile.HitCount += Count;
    }
}

void DirectProjectile::AddHitCountFromVariable::Apply(DirectProjectile& projectile,
                                                      const ProjectileInitContext& context) {
    EvaluationContext::SetCurrent(context.Context);
    if (projectile.HitCount >= 1) {
        projectile.HitCount += Math::ToInt(Count->Get());
    }
}

void DirectProjectile::AddReduceDamageByHit::Apply(DirectProjectile& projectile, const ProjectileInitContext&) {
    // With 70 from the launch and 50 here the result is 100, not 120.
    projectile.ReduceDamageByHit = std::min(100.0f, projectile.ReduceDamageByHit + static_cast<float>(Percent));
}

void DirectProjectile::IgnoreOwner::Apply(DirectProjectile& projectile, const ProjectileInitContext& context) {
    if (const Handle<Unit> holder = context.Weapon ? context.Weapon->GetUnit() : nullptr) {
        // Entered as already hit, so AcceptUnit refuses the holder even when it is not the
        // OwnerUnit.
        projectile.HittedUnits.Add(*holder);
    }
}

}
