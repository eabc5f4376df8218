/*
 * Hurts and pushes the units around a point, and applies a second action by chance. An explosion
 * starts either from a unit action, centred on the unit, or from an executor, centred on its
 * context's position; both paths meet in DoExplosion. It takes the units in range, skips the
 * owner, and gives each one the hit, the configured extra action and the hero actions, in that
 * order. The current EvaluationContext is shared state, so it is set again before each of these
 * steps.
 */
#include "battle/behaviours/vocabulary/actions/Explosion.h"

#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/behaviours/vocabulary/UnitSnapshot.h"
#include "battle/behaviours/vocabulary/actions/DamageActions.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleExtensions.h"
#include "battle/units/Damage.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/Unit.h"
#include "core/random/IRandom.h"
#include "core/routines/BattleRoutineHelper.h"
#include "core/values/IValue.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitActions::Explosion, IUnitAction, IExecutor, ExplosionSettings) {
    FIELD(DamageType);
    FIELD(Damage);
    FIELD(DamageCheckCrit);
    FIELD(Force);
}

void UnitActions::Explosion::Apply(Unit& unit, const UnitActionContext& context) {
    // The unit gives just the centre; the variables are those of the owner.
    DoExplosion(unit.Transform->Position, context.Owner->Context, context);
}

void UnitActions::Explosion::Run(Ref<IExecutorContext> context, Callback completion) {
    BattleRoutineHelper::LaunchRoutineWithCompletion(Activate(context), std::move(completion));
}

Routine UnitActions::Explosion::Activate(Ref<IExecutorContext> context) {
    // Nothing is awaited, so the whole explosion happens in one step of the routine.
    DoExplosion(context->Position(), context->Context(),
                {context->Owner(), context->WeaponConfig(), context->StatisticsName()});
    co_return;
}

void UnitActions::Explosion::DoExplosion(Vector2 position, Ref<EvaluationContext> variables,
                                         const UnitActionContext& context) const {
    // Must come before GetRange and Force->Get, so that both are worked out with this explosion's
    // variables.
    EvaluationContext::SetCurrent(variables);
    const float range = GetRange();
    if (ExplosionFx) {
        InstantiateFx(position, range);
    }

    // Read once for all targets, whereas Hit asks for Damage anew for each of them.
    const float force = Force->Get();
    for (const UnitUse& target :
         UnitSnapshot(BattleExtensions::GetUnitsInRangeByPhysics(position, range, UnitLayerMask))) {
        Unit* unit = target.Get();
        if (!unit || context.Owner == unit) {
            continue;
        }
        // The reactions to each step may leave another context current, or take the unit out of the battle.
        EvaluationContext::SetCurrent(variables);
        Hit(*unit, position, KnockBack(*unit, position, force), context);
        EvaluationContext::SetCurrent(variables);
        if (UnitAction && target.Get()) {
            UnitAction->Apply(*unit, context);
        }
        EvaluationContext::SetCurrent(variables);
        if (target.Get()) {
            ApplyHeroExplosionActions(*unit);
        }
    }
    // Raised once, after all targets are done, and also when nobody was in range.
    Battle::Active->OnExplosion(position);
}

void UnitActions::Explosion::CheckContent() const {
    CheckSettings(false);
}

void UnitActions::Explosion::Hit(Unit& unit, Vector2 centre, Vector2 velocity, const UnitActionContext& context) const {
    game::Damage damage;
    damage.Crit = DamageCheckCrit ? RollCrit() : 0.0f;
    Unit* owner = context.Owner.Get();
    const float bonus = owner ? owner->GetDamageBonuses(DamageType, &unit, owner, centre) : 0.0f;

    damage.Dealer = owner;
    damage.AttackPoint = centre;
    // The bonus is a fraction: with a bonus of 0.25 and a Damage of 40 the value is 1.25 * 40 =
    // 50. Without an owner the bonus is 0.
    damage.Value = (1.0f + bonus) * Damage->Get();
    damage.DamageType = DamageType;
    damage.Velocity = velocity;
    damage.ConfigAsset = Root.Ref;
    damage.WeaponConfig = context.WeaponConfig;
    damage.CritDisabled = !DamageCheckCrit;
    // A StatisticsName set on the explosion takes precedence over the one in the context.
    unit.Health->ReceiveDamage(std::move(damage), false, true,
                               StatisticsName.empty() ? context.StatisticsName : StatisticsName);
}

DESCRIBE(UnitActions::HeroExplosionActions, IUnitAction) {
    FIELD(FireAction);
    FIELD(Chance).Optional();
}

void UnitActions::HeroExplosionActions::Apply(Unit& unit, const UnitActionContext& context) {
    const float roll = Battle::Active->Random->NextPercent();
    // The comparison is strict: a Chance of 30 fires on a roll of 29.9 but not on 30.
    if (Chance && roll < Chance->Get()) {
        FireAction->Apply(unit, context);
    }
}

}
