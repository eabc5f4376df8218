/*
 * Makes a unit react to changes of health and to damage, its own or the hero's. Apply subscribes
 * to an event of a UnitHealth, and React filters each occurrence, applies the configured actions
 * and counts a firing. The two plain health reactions share ReactToChange and differ in whose
 * health they watch.
 */
#include "battle/behaviours/vocabulary/events/HealthEvents.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/Damage.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitActions::Events::HealthEventAction, UnitActions::Events::EventAction) {
    FIELD(Action).Optional();
    FIELD(HitAction).Optional();
    FIELD(HealAction).Optional();
    FIELD(Health);
}

// The watched health may be the hero's while the actions go to the reaction's unit. Action comes
// first, then HitAction or HealAction by the sign of the change; a change of 0 gets Action alone.
// All of them together use one firing, and a change that fails the Health test uses none.
void UnitActions::Events::HealthEventAction::ReactToChange(Reaction& reaction, const UnitHealth& watched,
                                                           float change) const {
    if (!Health.IsMet(watched.Health)) {
        return;
    }
    reaction.Apply(Action);
    if (change < 0.0f) {
        reaction.Apply(HitAction);
    } else if (change > 0.0f) {
        reaction.Apply(HealAction);
    }
    reaction.CountFiring();
}

DESCRIBE(UnitActions::Events::OnHeroHealthChanged, UnitActions::Events::HealthEventAction) {}

void UnitActions::Events::OnHeroHealthChanged::Apply(Unit& unit, const UnitActionContext& context) {
    if (Accepts(unit)) {
        Subscribe(*Battle::Active->Hero->Health, &UnitHealth::OnHealthChanged, &OnHeroHealthChanged::React, unit,
                  context);
    }
}

// The hero is looked up again at each change, so the battle must still be active and have one.
void UnitActions::Events::OnHeroHealthChanged::React(Reaction& reaction, float change) {
    ReactToChange(reaction, *Battle::Active->Hero->Health, change);
}

DESCRIBE(UnitActions::Events::OnHealthChanged, UnitActions::Events::HealthEventAction) {}

void UnitActions::Events::OnHealthChanged::Apply(Unit& unit, const UnitActionContext& context) {
    if (Accepts(unit)) {
        Subscribe(*unit.Health, &UnitHealth::OnHealthChanged, &OnHealthChanged::React, unit, context);
    }
}

void UnitActions::Events::OnHealthChanged::React(Reaction& reaction, float change) {
    ReactToChange(reaction, *reaction.Unit->Health, change);
}

DESCRIBE(UnitActions::Events::OnDamageHealInsteadOfDamage, UnitActions::Events::EventAction) {
    FIELD(Action).Optional();
    FIELD(EveryHitCount);
}

// Accepts is not asked here, so a unit with locked effects is subscribed too.
void UnitActions::Events::OnDamageHealInsteadOfDamage::Apply(Unit& unit, const UnitActionContext& context) {
    Subscribe(*unit.Health, &UnitHealth::OnHealthChanged, &OnDamageHealInsteadOfDamage::React, unit, context);
}

void UnitActions::Events::OnDamageHealInsteadOfDamage::React(Reaction& reaction, float change) {
    // IsDue must stay behind the sign test, because it advances the hit counter: gains must not
    // count as hits. With EveryHitCount 3, the first two losses pass and the third is healed.
    if (change < 0.0f && reaction.IsDue(EveryHitCount)) {
        // The loss has already happened, so the heal must cover it twice: a change of -10 heals
        // 20, which leaves the unit 10 above its health before the hit, if the maximum allows.
        reaction.Unit->Health->Heal(-2.0f * change);
        reaction.Apply(Action);
    }
    reaction.CountFiring();
}

DESCRIBE(UnitActions::Events::OnDamageReceived, UnitActions::Events::EventAction) {
    FIELD(ReceiverAction).Optional();
    FIELD(DealerAction).Optional();
    FIELD(ReceiverCondition).Optional();
    FIELD(DealerCondition).Optional();
    FIELD(HealthPercent);
}

void UnitActions::Events::OnDamageReceived::Apply(Unit& unit, const UnitActionContext& context) {
    Subscribe(*unit.Health, &UnitHealth::OnDamageReceived, &OnDamageReceived::React, unit, context);
}

// A hit without a dealer can still count. It then applies ReceiverAction and uses a firing, and
// only DealerAction is left out.
void UnitActions::Events::OnDamageReceived::React(Reaction& reaction, const game::Damage& damage) {
    const Handle<Unit> dealer = damage.Dealer;
    if (!Counts(*reaction.Unit, dealer.Get())) {
        return;
    }
    reaction.Apply(ReceiverAction);
    if (dealer) {
        reaction.ApplyTo(*dealer, DealerAction);
    }
    reaction.CountFiring();
}

// All the tests must pass, and conditions that are not set are skipped. The percentage is on a
// scale of 0 to 100, so half health is tested as 50.
bool UnitActions::Events::OnDamageReceived::Counts(Unit& receiver, Unit* dealer) const {
    if (!HealthPercent.IsMet(receiver.Health->NormalizedHealth() * 100.0f)) {
        return false;
    }
    if (ReceiverCondition && !ReceiverCondition->IsMet(receiver)) {
        return false;
    }
    return !DealerCondition || (dealer && DealerCondition->IsMet(*dealer));
}

}
