/*
 * Hands the same unit and context to each action in turn, so a later action finds the unit as the
 * earlier ones left it.
 */
#include "battle/behaviours/vocabulary/UnitActionList.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitActions::List, IUnitAction) {
    FIELD(Actions);
}

void UnitActions::List::Apply(Unit& unit, const UnitActionContext& context) {
    for (const Ref<IUnitAction>& action : Actions) {
        action->Apply(unit, context);
    }
}

}
