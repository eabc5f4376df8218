/*
 * Adds and removes the on-screen mark of a unit. The mark is registered under a transform, not
 * under the unit, so both actions get that key from MarkedTransform and have to agree on it.
 */
#include "battle/behaviours/vocabulary/actions/MarkActions.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hud/MarksOnScreenUI.h"
#include "battle/units/UnitConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace game {

namespace {

Handle<Transform> MarkedTransform(const Unit& unit) {
    return unit.Transform->RoutinesOwner->GetTransform();
}

}

DESCRIBE(UnitActions::AddMarkForUnit, IUnitAction) {
    FIELD(CustomMark).Optional();
    FIELD(DoNotRemoveMarkAfterDeath);
}

void UnitActions::AddMarkForUnit::Apply(Unit& unit, const UnitActionContext& context) {
    // Holds a handle because the check can be asked after the unit is gone; such a unit counts as
    // elsewhere.
    const auto isElsewhere = [marked = Handle(unit)] {
        if (!marked) {
            return true;
        }
        // Without an active battle, a unit that has an arena is elsewhere and one that has none is
        // not.
        return Battle::Active ? marked->Arena != Battle::Active->Arena : static_cast<bool>(marked->Arena);
    };
    const Handle<Transform> target = MarkedTransform(unit);
    const Handle<MarkOnScreenBorderUI> mark = MarksOnScreenUI::Register(target, CustomMark, isElsewhere);
    // Register may yield no mark, and then there is no icon to set and nothing to clean up.
    if (!mark) {
        return;
    }
    if (unit.Config) {
        mark->SetIcon(unit.Config->Icon);
    }
    if (!DoNotRemoveMarkAfterDeath) {
        // A unit may leave without dying, and the mark would pass to the next user of its body.
        const auto unmark = [target] { MarksOnScreenUI::Unregister(target); };
        unit.Health->OnDeath.Add(mark, unmark);
        unit.OnDestroy.Add(mark, unmark);
    }
}

DESCRIBE(UnitActions::RemoveMarkForUnit, IUnitAction) {}

void UnitActions::RemoveMarkForUnit::Apply(Unit& unit, const UnitActionContext& context) {
    MarksOnScreenUI::Unregister(MarkedTransform(unit));
}

}
