/*
 * Limits how often something happens to a unit through named timers that the unit itself holds, so
 * separate actions can block one another by sharing a name.
 */
#include "battle/behaviours/vocabulary/actions/Cooldowns.h"

#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitActions::WithCooldown, IUnitAction) {
    FIELD(TimerId);
    FIELD(Cooldown);
    FIELD(Action).Optional();
}

void UnitActions::WithCooldown::Apply(Unit& unit, const UnitActionContext& context) {
    if (!TimerId.empty() && unit.GetTimer(TimerId) > 0.0f) {
        return;
    }
    if (Action) {
        Action->Apply(unit, context);
    }
    // The timer starts after the action, so it overwrites a value that the action set under the
    // same name. It starts even without an action.
    if (!TimerId.empty()) {
        unit.SetTimer(TimerId, Cooldown->Get());
    }
}

DESCRIBE(UnitActions::SetCooldown, IUnitAction) {
    FIELD(TimerId);
    FIELD(Cooldown);
}

void UnitActions::SetCooldown::Apply(Unit& unit, const UnitActionContext& context) {
    if (!TimerId.empty()) {
        unit.SetTimer(TimerId, Cooldown->Get());
    }
}

}
