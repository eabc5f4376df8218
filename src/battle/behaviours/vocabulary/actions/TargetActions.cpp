/*
 * Decides whom units go after. Two of the actions work on the battle's shared target list: one
 * adds a unit to it, the other changes the force range of entries whose unit is a hero. The other
 * two go past the list and write a lock straight into the Target of the units that are to chase.
 */
#include "battle/behaviours/vocabulary/actions/TargetActions.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleTargets.h"
#include "battle/units/unit/Unit.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/values/IValueGetter.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

// The result is a moment on the battle's clock, not a span: at Time 30 a duration of 5 gives 35.
// Without a getter the end lies at the largest float, out of the clock's reach.
float EndTime(const Ref<IValueGetter>& duration) {
    return duration ? Battle::Active->Time + duration->Get() : std::numeric_limits<float>::max();
}

// Ranges are stored as squares, so 3 becomes 9. A missing getter gives 0.
float Squared(const Ref<IValueGetter>& distance) {
    const float value = distance ? distance->Get() : 0.0f;
    return value * value;
}

Ref<LockedUnitBattleTarget> LockOn(Unit& unit, const Ref<IValueGetter>& duration, const Ref<IValueGetter>& heroRadius) {
    const auto target = New<LockedUnitBattleTarget>();
    target->Unit = unit;
    target->TimeEnd = EndTime(duration);
    target->HeroRadiusSqr = Squared(heroRadius);
    return target;
}

}

DESCRIBE(UnitActions::SetAgroRangeForHero, IUnitAction) {
    FIELD(AgroRange);
}

void UnitActions::SetAgroRangeForHero::Apply(Unit& unit, const UnitActionContext& context) {
    const float sqrRange = Squared(AgroRange);
    // Changes only the entries listed at the time of the call. The unit passed in plays no part.
    for (const Ref<IBattleTarget>& target : Battle::Active->Targets) {
        const auto onUnit = Cast<UnitBattleTarget>(target);
        if (onUnit && CollectionExtensions::Contains(Battle::Active->Heroes, onUnit->Unit.Get())) {
            onUnit->SqrForceTargetRange = sqrRange;
        }
    }
}

DESCRIBE(UnitActions::SetAsBatteTarget, IUnitAction) {
    FIELD(Time).Optional();
    FIELD(AgroRange).Optional();
}

void UnitActions::SetAsBatteTarget::Apply(Unit& unit, const UnitActionContext& context) {
    const auto target = New<UnitBattleTarget>(unit);
    target->TimeEnd = EndTime(Time);
    target->SqrForceTargetRange = Squared(AgroRange);
    Battle::Active->AddBattleTarget(target);
}

DESCRIBE(UnitActions::SetAsTarget, IUnitAction) {
    FIELD(Time).Optional();
    FIELD(HeroAgroRadius).Optional();
    FIELD(ForUnits);
}

void UnitActions::SetAsTarget::Apply(Unit& unit, const UnitActionContext& context) {
    // One lock is made before the loop and given to each chaser, so they all share one end time.
    const Ref<IBattleTarget> target = LockOn(unit, Time, HeroAgroRadius);
    for (const Handle<Unit>& chaser : ForUnits->GetUnits()) {
        if (chaser) {
            chaser->Target = target;
        }
    }
}

DESCRIBE(UnitActions::SetTarget, IUnitAction) {
    FIELD(Time).Optional();
    FIELD(HeroAgroRadius).Optional();
    FIELD(Target);
}

void UnitActions::SetTarget::Apply(Unit& unit, const UnitActionContext& context) {
    const Handle<Unit> chased = CollectionExtensions::GetSafe(Target->GetUnits(), 0);
    // Leaving here keeps the unit's present target.
    if (!chased) {
        Log::Error("Not found unit in SetTarget");
        return;
    }
    unit.Target = LockOn(*chased, Time, HeroAgroRadius);
}

}
