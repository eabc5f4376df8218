/*
 * Supplies building blocks that content combines into what a projectile does at launch, at a hit
 * or at other moments of its life. Many of them hold further actions, conditions or executors and
 * pass on the same projectile and launch context, so they can be nested. Hit actions also receive
 * the unit that was hit, and HeroInRange bridges the two kinds by passing the hero as that unit.
 */
#include "battle/behaviours/vocabulary/projectiles/ProjectileActions.h"

#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/behaviours/executors/IExecutor.h"
#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/behaviours/vocabulary/IProjectileCondition.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/behaviours/vocabulary/projectiles/ProjectileDamage.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/Damage.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/projectiles/Projectile.h"
#include "battle/units/projectiles/ProjectileInitContext.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/IProjectileWeapon.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "core/values/IValueGetter.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

// A launch may have no weapon. The config is then null, and that null is handed on to executors
// and unit actions.
Ref<WeaponConfig> ConfigOfWeapon(const ProjectileInitContext& context) {
    return context.Weapon ? context.Weapon->GetConfig() : nullptr;
}

// The executor context names the owner of the launch and a position, but not the unit that was
// hit, so an executor learns only where the hit took place.
void RunAt(IExecutor& executor, Vector2 position, const ProjectileInitContext& context) {
    executor.Run(New<ExecutorContext>(context.Owner, position, context.Context, ConfigOfWeapon(context)));
}

}

DESCRIBE(ProjectileActions::InitByCondition, IProjectileInitAction) {
    FIELD(Condition).Optional();
    FIELD(True).Optional();
    FIELD(False).Optional();
}

void ProjectileActions::InitByCondition::Apply(Projectile& projectile, const ProjectileInitContext& context) {
    const bool isMet = !Condition || Condition->IsMet(projectile, context);
    // A missing branch means that nothing happens: with only False set, a met condition leaves the
    // projectile as it is.
    if (const Ref<IProjectileInitAction>& branch = isMet ? True : False) {
        branch->Apply(projectile, context);
    }
}

DESCRIBE(ProjectileActions::ByCondition, IProjectileHitAction) {
    FIELD(Condition).Optional();
    FIELD(Action);
}

void ProjectileActions::ByCondition::Apply(Projectile& projectile, const ProjectileInitContext& context, Unit& unit) {
    if (!Condition || Condition->IsMet(projectile, context, unit)) {
        Action->Apply(projectile, context, unit);
    }
}

DESCRIBE(ProjectileActions::DamageOnHit, IProjectileHitAction) {
    FIELD(Root);
}

void ProjectileActions::DamageOnHit::Apply(Projectile& projectile, const ProjectileInitContext& context, Unit& unit) {
    const Vector2 direction = projectile.GetKnockbackDirection(unit.Transform->Position);
    const float knockback = context.GetKnockback();

    // Call this once for each hit, because it makes the critical roll. The lines below add only
    // what is specific to a direct hit.
    Damage damage = ProjectileDamage(projectile, context, unit);
    damage.UseIgnoreDamageAfterHit = true;
    // Without a positive knockback the factor falls back to 1, so that the velocity still carries
    // the direction of the hit: a knockback of 5 gives direction * 5, while 0 gives direction * 1.
    damage.Velocity = direction * (knockback > 0.0f ? knockback : 1.0f);
    damage.Context = context.Context;
    damage.ConfigAsset = Root.Ref;
    unit.Health->ReceiveDamage(std::move(damage));
}

DESCRIBE(ProjectileActions::UnitAction, IProjectileHitAction) {
    FIELD(Action);
}

void ProjectileActions::UnitAction::Apply(Projectile& projectile, const ProjectileInitContext& context, Unit& unit) {
    // Makes this launch's context the current one before the action runs, since the action's own
    // arguments carry only the owner and the weapon config.
    EvaluationContext::SetCurrent(context.Context);
    Action->Apply(unit, {context.Owner, ConfigOfWeapon(context)});
}

DESCRIBE(ProjectileActions::ExecutorOnHit, IProjectileHitAction) {
    FIELD(Executor);
}

void ProjectileActions::ExecutorOnHit::Apply(Projectile& projectile, const ProjectileInitContext& context, Unit& unit) {
    RunAt(*Executor, unit.Transform->Position, context);
}

DESCRIBE(ProjectileActions::List, IProjectileAction) {
    FIELD(Actions).Optional();
}

void ProjectileActions::List::Apply(Projectile& projectile, const ProjectileInitContext& context) {
    // The loop does not stop when an action ends the projectile, so actions listed after a Destroy
    // still run on it.
    for (const Ref<IProjectileAction>& action : Actions) {
        if (action) {
            action->Apply(projectile, context);
        }
    }
}

DESCRIBE(ProjectileActions::Destroy, IProjectileAction) {}

void ProjectileActions::Destroy::Apply(Projectile& projectile, const ProjectileInitContext& context) {
    projectile.Destroy();
}

DESCRIBE(ProjectileActions::RunExecutor, IProjectileAction) {
    FIELD(Executor);
}

void ProjectileActions::RunExecutor::Apply(Projectile& projectile, const ProjectileInitContext& context) {
    RunAt(*Executor, projectile.Position(), context);
}

DESCRIBE(ProjectileActions::HeroInRange, IProjectileAction) {
    FIELD(Range);
    FIELD(Action);
}

void ProjectileActions::HeroInRange::Apply(Projectile& projectile, const ProjectileInitContext& context) {
    // Needs an active battle that has a hero.
    Hero& hero = *Battle::Active->Hero;
    // The border counts as near: with a range of 3, a distance of exactly 3 applies the action.
    // The range is read on each call, so it can change during the flight.
    if (Vector2::Distance(hero.Transform->Position, projectile.Position()) <= Range->Get()) {
        Action->Apply(projectile, context, hero);
    }
}

}
