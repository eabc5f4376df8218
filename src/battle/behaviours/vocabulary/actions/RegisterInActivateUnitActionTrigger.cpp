/*
 * Hands the unit, the action and the context to a trigger instead of applying the action at once;
 * without a trigger, nothing is registered or applied.
 */
#include "battle/behaviours/vocabulary/actions/RegisterInActivateUnitActionTrigger.h"

#include "battle/runtime/spawning/ActivateUnitActionTrigger.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitActions::RegisterInActivateUnitActionTrigger, IUnitAction) {
    FIELD(Trigger).Optional();
    FIELD(Action);
}

void UnitActions::RegisterInActivateUnitActionTrigger::Apply(Unit& unit, const UnitActionContext& context) {
    if (Trigger) {
        Trigger->Register(unit, Action, context);
    }
}

}
