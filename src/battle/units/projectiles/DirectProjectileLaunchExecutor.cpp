/*
 * Launches one projectile for each target that GetTargets returns. Activate reads speed and range
 * once and passes them with the target's point to Fire, which creates the projectile, gives it
 * damage and bonuses and sets it moving. The movement comes from Config when HasConfig is set, or
 * else from LaunchPlainly and the executor's own fields. ProjectileInitAction runs last, so it can
 * change what either way has set.
 */
#include "battle/units/projectiles/DirectProjectileLaunchExecutor.h"

#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/behaviours/vocabulary/IProjectileAction.h"
#include "battle/behaviours/vocabulary/ValueGetters.h"
#include "battle/units/projectiles/DirectProjectileFactory.h"
#include "battle/units/projectiles/ProjectileInitContext.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "core/math/MathUtils.h"
#include "core/routines/Wait.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(DirectProjectile::LaunchExecutor, MultishotBase, ExecutorBase) {
    FIELD(Projectile);
    FIELD(HasConfig);
    FIELD(Config);
    FIELD(ProjectileInitAction).Optional();
    FIELD(DamageType);
    FIELD(Damage);
    FIELD(Range);
    FIELD(Speed).Optional();
    FIELD(HitCount);
    FIELD(ReduceDamageByHit);
    FIELD(PauseBetweenProjectiles);
}

DirectProjectile::LaunchExecutor::LaunchExecutor() : HitCount(New<ValueGetters::Value>(1.0f)) {}

float DirectProjectile::LaunchExecutor::GetRange() const {
    return Range->Get();
}

Routine DirectProjectile::LaunchExecutor::Activate(Ref<IExecutorContext> context) {
    const float speed = Speed ? Speed->Get() : 0.0f;
    const float range = GetRange();
    for (const IWeaponFindTarget::Target& target : GetTargets(context->Position(), context.Get())) {
        Fire(*context, target.Point, speed, range);
        // The pause follows each shot, the last one included, so the routine ends one pause after
        // the final launch. At 0 the whole fan leaves in the same step.
        if (PauseBetweenProjectiles > 0.0f) {
            co_yield Wait::InFixedUpdate(PauseBetweenProjectiles);
        }
    }
}

void DirectProjectile::LaunchExecutor::CheckContent() const {
    if (!HasConfig && !Speed) {
        Throw("A launch without HasConfig needs a Speed");
    }
}

void DirectProjectile::LaunchExecutor::Fire(const IExecutorContext& context, Vector2 point, float speed,
                                            float range) const {
    DirectProjectile& projectile = *DirectProjectileFactory::Create(Projectile, context.Position());
    // The context has to be current before the Get calls below, since value getters read from it.
    EvaluationContext::SetCurrent(context.Context());
    const Handle<Unit> owner = context.Owner();
    const ProjectileInitContext launch(owner, context.Position(), point, {}, {}, context.WeaponConfig(),
                                       context.Context());
    if (HasConfig) {
        Config->Apply(projectile, launch);
    }
    // Damage is written after Config has run, so these values stand whatever Config did to them.
    projectile.DamageType = DamageType;
    projectile.Damage = Damage->Get();
    projectile.RefillBonuses();
    // The owner's lists are assigned after RefillBonuses, so that they are what the projectile
    // keeps. Without an owner it keeps what RefillBonuses left.
    if (owner) {
        projectile.DamageBonuses = owner->GetDamageBonusesList();
        projectile.CritChanceBonuses = owner->GetCritChanceBonusesList();
    }
    if (!HasConfig) {
        LaunchPlainly(projectile, (point - context.Position()).Normalized(), speed, range);
    }
    if (ProjectileInitAction) {
        ProjectileInitAction->Apply(projectile, launch);
    }
}

void DirectProjectile::LaunchExecutor::LaunchPlainly(DirectProjectile& projectile, Vector2 direction, float speed,
                                                     float range) const {
    // The lifetime is what limits the distance: a range of 12 at speed 4 gives 3 seconds.
    projectile.LifeTime = MathUtils::DivideOrZero(range, speed);
    projectile.Velocity = Vector3(direction * speed);
    projectile.SetRightDirection(direction);
    projectile.HitCount = Math::ToInt(HitCount->Get());
    projectile.ReduceDamageByHit = ReduceDamageByHit;
}

}
