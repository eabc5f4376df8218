/*
 * Keeps a list of units with actions and applies it whenever it is set off. Starting launches a
 * routine that waits for the battle's arena, then either hands itself to the condition or, without
 * one, activates at once.
 */
#include "battle/runtime/spawning/ActivateUnitActionTrigger.h"

#include "battle/runtime/core/Battle.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ActivateUnitActionTrigger, Component) {
    FIELD(Condition).Optional();
}

void ActivateUnitActionTrigger::Register(Unit& unit, Ref<IUnitAction> action, const UnitActionContext& context) {
    Actions.push_back({unit, std::move(action), context});
}

void ActivateUnitActionTrigger::Activate() {
    // It walks a copy, so an action may register more meanwhile.
    const std::vector<UnitWithAction> entries = Actions;
    for (const UnitWithAction& entry : entries) {
        if (Unit* unit = entry.Unit.Get()) {
            entry.Action->Apply(*unit, entry.Context);
        }
    }
}

void ActivateUnitActionTrigger::WhenStarted() {
    StartRoutine(InitInBattle());
}

Routine ActivateUnitActionTrigger::InitInBattle() {
    while (!Battle::Active || !Battle::Active->Arena) {
        co_yield NextFixedStep;
    }
    if (Condition) {
        Condition->Init(*this);
    } else {
        Activate();
    }
}

}
