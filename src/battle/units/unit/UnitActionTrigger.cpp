/*
 * Runs configured actions when something enters a unit's trigger: one on the unit that came in,
 * one on the owner. An entry must pass the duplicate check and the owner's condition; then the
 * other unit is served first and the owner second. TouchingUnits links the two callbacks: entering
 * lists a unit, leaving removes it, and a listed unit that enters again is ignored.
 */
#include "battle/units/unit/UnitActionTrigger.h"

#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/runtime/core/ProfMarkers.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/unit/Unit.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitActionTrigger, Component) {
    FIELD(SelfCondition).Optional();
    FIELD(SelfAction).Optional();
    FIELD(Action).Optional();
}

void UnitActionTrigger::WhenEnabled() {
    TouchingUnits.clear();
}

void UnitActionTrigger::WhenTriggerEntered(Collider& other) {
    const auto scope = Prof::Start(ProfMarkersPhysicsCallbacks::UnitActionTrigger_Enter);
    game::Unit* touching = UnitRigidbody::UnitOf(other);
    if (touching && CollectionExtensions::Contains(TouchingUnits, touching)) {
        return;
    }
    if (SelfCondition && !SelfCondition->IsMet(*Unit)) {
        return;
    }
    // A collider that belongs to no unit skips this step but still lets SelfAction run.
    if (touching) {
        Touch(*touching);
    }
    // Touch sets the context only when a unit was found, so SelfAction needs it set here too.
    EvaluationContext::SetCurrent(Unit->Context);
    if (SelfAction) {
        SelfAction->Apply(*Unit, {Unit});
    }
}

void UnitActionTrigger::WhenTriggerExited(Collider& other) {
    const auto scope = Prof::Start(ProfMarkersPhysicsCallbacks::UnitActionTrigger_Exit);
    std::erase(TouchingUnits, UnitRigidbody::UnitOf(other));
}

void UnitActionTrigger::Touch(game::Unit& other) {
    // Listed first: if the action takes the unit out of the world, its exit is reported before the action returns.
    TouchingUnits.push_back(other);
    EvaluationContext::SetCurrent(Unit->Context);
    if (Action) {
        Action->Apply(other, {Unit});
    }
    if (OnUnitTriggerEnter) {
        OnUnitTriggerEnter(other);
    }
}

}
