/*
 * Reacts to critical hits in the active battle, whoever deals them. Apply subscribes the unit, and
 * React filters by DamageCondition before applying one action to the unit and one to the receiver.
 */
#include "battle/behaviours/vocabulary/events/OnCrit.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/core/Battle.h"
#include "battle/units/Damage.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitActions::Events::OnCrit, UnitActions::Events::EventAction) {
    FIELD(Action).Optional();
    FIELD(TargetAction).Optional();
    FIELD(DamageCondition).Optional();
}

void UnitActions::Events::OnCrit::Apply(Unit& unit, const UnitActionContext& context) {
    if (Accepts(unit)) {
        Subscribe(*Battle::Active, &Battle::OnCrit, &OnCrit::React, unit, context);
    }
}

void UnitActions::Events::OnCrit::React(Reaction& reaction, const game::Damage& damage, Unit& receiver) {
    // Must come before the condition, so that the condition and the actions see the reaction's
    // variables. The former ones return on every exit, the early one included.
    const BorrowedContext scope(reaction);
    if (DamageCondition && !DamageCondition->IsMet(damage, receiver)) {
        return;
    }
    reaction.Apply(Action);
    reaction.ApplyTo(receiver, TargetAction);
    reaction.CountFiring();
}

}
