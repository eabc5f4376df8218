/*
 * Lets an action wait for events of the active battle instead of acting at once. Applying a death
 * or creation kind subscribes a Reaction; when the event comes, React hands the unit concerned to
 * ReactToEvery, which tests the condition, counts the occurrence and applies the action. The
 * instant-kill kind makes no Reaction and adds a predicate to a list that the battle holds.
 */
#include "battle/behaviours/vocabulary/events/UnitEvents.h"

#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/runtime/core/Battle.h"
#include "battle/units/effects/UnitStatusEffects.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitActions::Events::UnitEventAction, UnitActions::Events::EventAction) {
    FIELD(Condition).Optional();
    FIELD(Action);
}

void UnitActions::Events::UnitEventAction::ReactToEvery(int period, Reaction& reaction, Unit& subject) const {
    const BorrowedContext scope(reaction);
    // The condition comes first because IsDue counts: a unit that fails it does not advance the
    // period. With a period of 3, the action comes at the third and sixth matching units.
    if ((!Condition || Condition->IsMet(subject)) && reaction.IsDue(period)) {
        reaction.ApplyTo(subject, Action);
        reaction.CountFiring();
    }
}

DESCRIBE(UnitActions::Events::OnUnitDeath, UnitActions::Events::UnitEventAction) {
    FIELD(DeathCount);
}

void UnitActions::Events::OnUnitDeath::Apply(Unit& unit, const UnitActionContext& context) {
    if (Accepts(unit)) {
        Subscribe(*Battle::Active, &Battle::OnUnitDeath, &OnUnitDeath::React, unit, context);
    }
}

void UnitActions::Events::OnUnitDeath::React(Reaction& reaction, Unit& dead) {
    ReactToEvery(DeathCount, reaction, dead);
}

DESCRIBE(UnitActions::Events::OnUnitCreated, UnitActions::Events::UnitEventAction) {
    FIELD(CreatedCount);
}

void UnitActions::Events::OnUnitCreated::Apply(Unit& unit, const UnitActionContext& context) {
    if (Accepts(unit)) {
        Subscribe(*Battle::Active, &Battle::OnUnitCreated, &OnUnitCreated::React, unit, context);
    }
}

void UnitActions::Events::OnUnitCreated::React(Reaction& reaction, Unit& created) {
    ReactToEvery(CreatedCount, reaction, created);
}

DESCRIBE(UnitActions::Events::OnCheckInstantKill, IUnitAction) {
    FIELD(ApplyInstantKill).Optional();
}

void UnitActions::Events::OnCheckInstantKill::Apply(Unit& unit, const UnitActionContext& context) {
    if (unit.Effects->LockAddEffects || !ApplyInstantKill) {
        return;
    }
    // The test captures the condition alone, so it judges whichever unit is asked about, not the
    // one this was applied to.
    Battle::Active->OnCheckInstantKill.push_back(
        [condition = ApplyInstantKill](Unit& asked) { return condition->IsMet(asked); });
}

}
