#pragma once

#include "battle/behaviours/executors/DamageConditions.h"
#include "battle/behaviours/vocabulary/events/Reaction.h"

namespace game {

struct Damage;
class IUnitAction;
class Unit;
struct UnitActionContext;

namespace UnitActions::Events {

/// Applies actions to the unit and to the receiver of every critical hit in the battle.
class OnCrit final : public EventAction {
public:
    Ref<IUnitAction> Action;                                  ///< Optional.
    Ref<IUnitAction> TargetAction;                            ///< Optional.
    Ref<DamageConditions::IDamageCondition> DamageCondition;  ///< Optional.

    void Apply(Unit& unit, const UnitActionContext& context) override;

private:
    void React(Reaction& reaction, const game::Damage& damage, Unit& receiver);
};

}

}
