#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"

namespace game {

class ActivateUnitActionTrigger;
class Unit;

namespace UnitActions {

/// Leaves an action with a trigger of the level, to be applied to the unit when that trigger fires.
class RegisterInActivateUnitActionTrigger final : public IUnitAction {
public:
    Handle<ActivateUnitActionTrigger> Trigger;  ///< Optional.
    Ref<IUnitAction> Action;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}

}
