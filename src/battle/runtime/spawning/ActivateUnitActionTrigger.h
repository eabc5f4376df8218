#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/spawning/SpawnTrigger.h"
#include "battle/units/unit/Unit.h"

#include <vector>

namespace game {

/// Applies the actions that units have left with it, every time that its condition sets it off.
class ActivateUnitActionTrigger final : public Component, public ISpawnActivator {
public:
    struct UnitWithAction {
        UnitUse Unit;  ///< Skipped once it has gone back to its pool.
        Ref<IUnitAction> Action;
        UnitActionContext Context;
    };

    Ref<ISpawnTriggerCondition> Condition;  ///< Optional: without one it goes off once a battle has its arena.
    std::vector<UnitWithAction> Actions;

    void Register(Unit& unit, Ref<IUnitAction> action, const UnitActionContext& context);
    void Activate() override;

protected:
    void WhenStarted() override;

private:
    Routine InitInBattle();
};

}
