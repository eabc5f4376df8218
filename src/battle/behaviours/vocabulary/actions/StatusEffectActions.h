#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/behaviours/vocabulary/status/StatusEffectEndConditions.h"

namespace game {

class StatusEffectConfig;
class Unit;

namespace UnitActions {

/// Puts a status effect on the unit, on behalf of the context's owner.
class AddStatusEffect final : public IUnitAction {
public:
    Ref<StatusEffectConfig> Effect;
    Ref<StatusEffectEndConditions::ICreator> EndCondution;  ///< None: it never ends by itself.

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Removes every effect of one kind; one that has stacks loses one.
class RemoveStatusEffect final : public IUnitAction {
public:
    Ref<StatusEffectConfig> Effect;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}

}
