/*
 * Holds what an event reaction must remember between its subscription and its firings: the unit,
 * the context, the variables and the counters. Events call back with this Reaction, which applies
 * actions and unsubscribes itself once its firings are used up.
 */
#include "battle/behaviours/vocabulary/events/Reaction.h"

#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/units/effects/UnitStatusEffects.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitActions::Events::EventAction, IUnitAction) {
    FIELD(Count);
}

namespace UnitActions::Events {

// Captures the variables current at subscription, since others may be current when the event
// comes.
Reaction::Reaction(game::Unit& unit, const UnitActionContext& context, int count)
    : Unit(unit), Context(context), Variables(EvaluationContext::Current()), _remainingFirings(count) {}

// Does nothing if the unit is no longer there.
void Reaction::Apply(const Ref<IUnitAction>& action) const {
    if (Unit) {
        ApplyTo(*Unit, action);
    }
}

void Reaction::ApplyTo(game::Unit& target, const Ref<IUnitAction>& action) const {
    if (action) {
        action->Apply(target, Context);
    }
}

// With period 3 it answers false, false, true and starts over. A period of 1 or less is due every
// time.
bool Reaction::IsDue(int period) {
    if (++_occurrences < period) {
        return false;
    }
    _occurrences = 0;
    return true;
}

// With a count of 2 the second firing unsubscribes. A count of 0 or less sets no limit.
void Reaction::CountFiring() {
    if (_remainingFirings > 0 && --_remainingFirings == 0) {
        Unsubscribe();
    }
}

void Reaction::FireInOwnContext(const Ref<IUnitAction>& action) {
    EvaluationContext::SetCurrent(Variables);
    Apply(action);
    CountFiring();
}

BorrowedContext::BorrowedContext(const Reaction& reaction) : _previous(EvaluationContext::Current()) {
    EvaluationContext::SetCurrent(reaction.Variables);
}

BorrowedContext::~BorrowedContext() {
    EvaluationContext::SetCurrent(_previous);
}

bool EventAction::Accepts(const Unit& unit) {
    return !unit.Effects->LockAddEffects;
}

}

}
