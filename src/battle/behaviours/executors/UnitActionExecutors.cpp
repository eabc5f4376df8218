/*
 * Applies a unit action either to everyone in range at once or to selected units one after
 * another. Both first take a snapshot of the units, because an action can change who is in the
 * battle while the loop runs. StillInBattle then decides at each unit's turn whether it still
 * counts. The ranged executor can also push each unit away from the centre.
 */
#include "battle/behaviours/executors/UnitActionExecutors.h"

#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/behaviours/vocabulary/IUnitSelector.h"
#include "battle/behaviours/vocabulary/UnitSnapshot.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleExtensions.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "core/routines/Wait.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

namespace {

/// Null once the unit has been taken out of the battle, or is only playing its death.
Unit* StillInBattle(const UnitUse& use) {
    Unit* unit = use.Get();
    // The living pass without a search, and so does a hero, even a dead one. Any other dead unit
    // counts only while the battle still lists it.
    if (!unit || !unit->Health->IsDead || Cast<Hero>(unit)) {
        return unit;
    }
    const auto isThisOne = [unit](const Ref<Unit>& listed) { return listed.Get() == unit; };
    return std::ranges::any_of(Battle::Active->Units, isThisOne) ? unit : nullptr;
}

}

DESCRIBE(UnitActionInRangeExecutor, ExecutorBase) {
    FIELD(Range);
    FIELD(Action).Optional();
    FIELD(ExplosionKnockbackForce).Optional();
    FIELD(ExplosionKnockbackTime).Optional();
    FIELD(UnitLayerMask);
    FIELD(ByUnitType);
}

DESCRIBE(UnitActionInSelectedUnitsExecutor, ExecutorBase) {
    FIELD(Selector);
    FIELD(Action);
    FIELD(Interval);
}

Routine UnitActionInRangeExecutor::Activate(Ref<IExecutorContext> context) {
    const Vector2 center = context->Position();
    const UnitActionContext actionContext = {context->Owner(), context->WeaponConfig()};
    for (const UnitUse& use : FindUnits(center)) {
        Unit* unit = StillInBattle(use);
        if (unit && Action) {
            Action->Apply(*unit, actionContext);
        }
        // The action may have removed the unit, so the use is asked again before the push touches
        // it.
        if (unit && use.Get() && ExplosionKnockbackForce) {
            PushAway(*unit, center);
        }
    }
    co_return;
}

std::vector<UnitUse> UnitActionInRangeExecutor::FindUnits(Vector2 center) const {
    const float range = Range->Get();
    // The two searches filter differently: this one by UnitLayerMask, the other by ByUnitType, so
    // the mask has no effect once a type is set.
    if (ByPhysics()) {
        return UnitSnapshot(BattleExtensions::GetUnitsInRangeByPhysics(center, range, UnitLayerMask));
    }
    return UnitSnapshot(BattleExtensions::GetUnitsInRange(*Battle::Active, center, range, ByUnitType));
}

void UnitActionInRangeExecutor::PushAway(Unit& unit, Vector2 center) const {
    // With the centre at (1, 0) and a unit at (4, 4), the offset (3, 4) becomes (0.6, 0.8), and a
    // force of 10 gives a velocity of (6, 8). Distance does not weaken the push.
    const Vector2 direction = (unit.Transform->Position - center).Normalized();
    const float time = ExplosionKnockbackTime ? ExplosionKnockbackTime->Get() : Battle::Config->Stats.KnockbackTime;
    unit.Move->AddVelocity(AddedVelocityType::Knockback, direction * ExplosionKnockbackForce->Get(), time);
}

Routine UnitActionInSelectedUnitsExecutor::Activate(Ref<IExecutorContext> context) {
    const UnitActionContext actionContext = {context->Owner(), context->WeaponConfig()};
    const std::vector<UnitUse> selected = UnitSnapshot(Selector->GetUnits());
    for (const UnitUse& use : selected) {
        if (Unit* unit = StillInBattle(use)) {
            Action->Apply(*unit, actionContext);
            // The wait belongs to the units acted on, so skipped ones cost no time. Three units at
            // an interval of 0.5 take 1.5 seconds, the wait after the last included.
            co_yield Wait::InFixedUpdate(Interval);
        }
    }
}

}
