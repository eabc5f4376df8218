/*
 * Turns damage to a unit into drops or other actions. Apart from DropItems, which throws at once,
 * Apply only checks settings, may adjust the unit's health limits, and subscribes a HandleHit
 * method to the unit's damage event. Two measures are in use: the health missing right now,
 * compared with steps already paid out, and a DamageTally that sums hits and remembers the last
 * drop. That progress belongs to one application, so the shared action object stays constant while
 * hits are handled.
 */
#include "battle/behaviours/vocabulary/actions/DropActions.h"

#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/units/Damage.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/effects/IUnitDrop.h"
#include "battle/units/unit/Unit.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/object/Error.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace game {

namespace {

constexpr const char* kStepNotPositive = "SafePeriodicDrop needs a HealthPercent above 0";

/// Calls a method of the action at every hit that the unit takes, with a state that belongs to this application.
template <class Kind, class State>
void FollowHits(Kind& kind, void (Kind::*handle)(Unit&, float, State&) const, Unit& unit) {
    // The state lives inside the mutable handler and survives from hit to hit. Applying the action
    // twice therefore gives two handlers that count separately. The reference to the action keeps
    // it alive for as long as the handler exists.
    unit.Health->OnDamageReceived.Add([action = Ref<Kind>(kind), handle, receiver = Handle(unit),
                                       state = State{}](const game::Damage& damage) mutable {
        (action.Get()->*handle)(*receiver, damage.Value, state);
    });
}

}

bool UnitActions::DamageTally::IsReady(float interval) const {
    // An interval of 0 is ready at once. Before the first drop, the wait is measured from game
    // time 0.
    return Time::Now() >= _lastDropTime + interval;
}

void UnitActions::DamageTally::Gather(const Unit& unit, float damage, float maxDamagePercent) {
    // With 200 maximum health and 10 percent, the cap is 20 and a hit of 50 adds 20. At 0 percent
    // the cap is 0 and the whole 50 is added.
    const float cap = unit.Health->MaxHealth() * maxDamagePercent / 100.0f;
    _gathered += cap > 0.0f ? std::min(damage, cap) : damage;
}

bool UnitActions::DamageTally::TrySpend(const Unit& unit, float healthPercent) {
    if (_gathered < unit.Health->MaxHealth() * healthPercent / 100.0f) {
        return false;
    }
    // Any surplus is dropped, not carried over: at 25 percent of 200 the price is 50, and a tally
    // of 70 pays once and falls to 0.
    _gathered = 0.0f;
    return true;
}

void UnitActions::DamageTally::NoteDrop() {
    _lastDropTime = Time::Now();
}

DESCRIBE(UnitActions::DropItems, IUnitAction) {
    FIELD(Items);
    FIELD(FallDistance);
    FIELD(DisableWhileDropping);
}

void UnitActions::DropItems::Apply(Unit& unit, const UnitActionContext& context) {
    Drop::CreateInRing(Items, unit.Transform->Position, FallDistance, DisableWhileDropping);
}

DESCRIBE(UnitActions::SpawnerSpawnOnDamage, IUnitAction) {
    FIELD(SpawnsCount);
    FIELD(Action).Optional();
}

void UnitActions::SpawnerSpawnOnDamage::Apply(Unit& unit, const UnitActionContext& context) {
    // HandleHit uses Action without a test, so it is subscribed only when there is one.
    if (Action) {
        FollowHits(*this, &SpawnerSpawnOnDamage::HandleHit, unit);
    }
}

void UnitActions::SpawnerSpawnOnDamage::HandleHit(Unit& unit, float damage, int& spawnsMade) const {
    const float step = 1.0f / static_cast<float>(SpawnsCount);
    // Clamping makes health above the maximum count as nothing lost.
    const float lost = 1.0f - Math::Clamp01(unit.Health->NormalizedHealth());
    // With four spawns a step is 0.25. Health at 40% means 0.6 lost and two spawns due; if one was
    // made before, one more follows.
    const int spawnsDue = Math::FloorToInt(lost / step);
    while (spawnsMade < spawnsDue) {
        // Counted before the action runs, so that an action which hurts the unit again does not
        // repeat this spawn. The count never falls, so healing and losing the same health again
        // spawns nothing.
        ++spawnsMade;
        Action->Apply(unit, {unit});
    }
}

DESCRIBE(UnitActions::SafePeriodicDrop, IUnitAction) {
    FIELD(HealthPercent);
    FIELD(MinDropInterval);
    FIELD(Drop).Optional();
}

void UnitActions::SafePeriodicDrop::Apply(Unit& unit, const UnitActionContext& context) {
    if (!Drop) {
        return;
    }
    // A step of 0 would keep the loop in HandleHit from ending, so such an action is refused
    // before it changes the unit.
    if (HealthPercent <= 0.0f) {
        Log::Error(kStepNotPositive);
        return;
    }
    // The margin keeps rounding from leaving a capped hit just short of its step.
    unit.Health->MaxDamagePercent = HealthPercent + 0.001f;
    // These limits are set on the unit's health itself, so they hold for hits from any source.
    if (MinDropInterval > 0.0f) {
        unit.Health->IgnoreDamageAfterHitTime = MinDropInterval;
        unit.Health->AlwaysIgnoreDamageAfterHit = true;
    }
    FollowHits(*this, &SafePeriodicDrop::HandleHit, unit);
}

void UnitActions::SafePeriodicDrop::CheckContent() const {
    // The same rule as in Apply, but here it throws instead of logging. An action without a drop
    // passes, since Apply ignores it.
    if (Drop && HealthPercent <= 0.0f) {
        Throw(kStepNotPositive);
    }
}

void UnitActions::SafePeriodicDrop::HandleHit(Unit& unit, float damage, float& lostAtLastDrop) const {
    // Progress is judged by the health that is missing, not by the size of the hit.
    const float lost = (1.0f - unit.Health->NormalizedHealth()) * 100.0f;
    while (lost >= lostAtLastDrop + HealthPercent) {
        game::Drop::Create(Drop, unit.Transform->Position);
        // Moving on by one step, not to the current loss, keeps the remainder. With steps of 25
        // and 60 lost, drops come for 25 and 50, and the next is due at 75. Healing does not lower
        // the mark, so no step pays twice.
        lostAtLastDrop += HealthPercent;
    }
}

DESCRIBE(UnitActions::DropEveryDamage, IUnitAction) {
    FIELD(DropEveryHit);
    FIELD(HealthPercent);
    FIELD(MaxDamagePercent);
    FIELD(ApplyMaxDamagePercentAsMaxDamageReceived);
    FIELD(MinDropInterval);
    FIELD(ApplyMinDropIntervalAsAlwaysIgnoreDamageAfterHit);
    FIELD(Drop).Optional();
}

void UnitActions::DropEveryDamage::Apply(Unit& unit, const UnitActionContext& context) {
    if (!Drop) {
        return;
    }
    // The cap on damage received makes sense only when hits are summed, so it is left alone when
    // every hit drops.
    if (!DropEveryHit && ApplyMaxDamagePercentAsMaxDamageReceived) {
        unit.Health->MaxDamagePercent = MaxDamagePercent;
    }
    if (ApplyMinDropIntervalAsAlwaysIgnoreDamageAfterHit) {
        unit.Health->AlwaysIgnoreDamageAfterHit = true;
        unit.Health->IgnoreDamageAfterHitTime = MinDropInterval;
    }
    FollowHits(*this, &DropEveryDamage::HandleHit, unit);
}

void UnitActions::DropEveryDamage::HandleHit(Unit& unit, float damage, DamageTally& tally) const {
    // A hit that did no damage neither drops nor counts.
    if (damage <= 0.0f) {
        return;
    }
    const bool isReady = tally.IsReady(MinDropInterval);
    if (!DropEveryHit || !isReady) {
        tally.Gather(unit, damage, MaxDamagePercent);
        // Readiness is tested first because TrySpend empties the tally. When summing towards 50,
        // two hits of 30 during the interval leave 60 waiting, and a hit of 5 after it makes 65
        // and pays for one drop.
        if (!isReady || !tally.TrySpend(unit, HealthPercent)) {
            return;
        }
    }
    game::Drop::Create(Drop, unit.Transform->Position);
    // Only a real drop restarts the interval; hits that merely add to the tally do not.
    tally.NoteDrop();
}

DESCRIBE(UnitActions::DropEveryDamage2, IUnitAction) {
    FIELD(DropEveryHit);
    FIELD(Condition).Optional();
    FIELD(HealthPercent);
    FIELD(MaxDamagePercent);
    FIELD(MinDropInterval);
    FIELD(FallDisance).Optional();
    FIELD(RandomFallMultiplayer).Optional();
    FIELD(DisableWhileDrop);
    FIELD(Drop).Optional();
}

void UnitActions::DropEveryDamage2::Apply(Unit& unit, const UnitActionContext& context) {
    if (Drop) {
        FollowHits(*this, &DropEveryDamage2::HandleHit, unit);
    }
}

void UnitActions::DropEveryDamage2::HandleHit(Unit& unit, float damage, DamageTally& tally) const {
    if (damage <= 0.0f || (Condition && !Condition->IsMet(unit))) {
        return;
    }
    // Read once per hit, so both tests below use the same answer even if the interval's value
    // varies.
    const bool isReady = tally.IsReady(MinDropInterval->Get());
    if (!DropEveryHit || !isReady) {
        tally.Gather(unit, damage, MaxDamagePercent->Get());
        if (!isReady || !tally.TrySpend(unit, HealthPercent->Get())) {
            return;
        }
    }
    ThrowDrop(unit.Transform->Position);
    tally.NoteDrop();
}

void UnitActions::DropEveryDamage2::ThrowDrop(Vector2 position) const {
    const float distance = Evaluate(FallDisance);
    // Stays empty without a configured range, which lets Drop::Create tell no range from a range
    // of 0 to 0.
    std::optional<MinMax> multiplier;
    if (RandomFallMultiplayer) {
        multiplier = MinMax(RandomFallMultiplayer->Get());
    }
    game::Drop::Create(Drop, position, distance, multiplier, DisableWhileDrop);
}

}
