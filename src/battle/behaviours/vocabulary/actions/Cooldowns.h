#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "core/values/IValue.h"

namespace game {

class Unit;

namespace UnitActions {

/// Applies an action at most once per Cooldown. Actions with the same TimerId share the unit's timer.
class WithCooldown final : public IUnitAction {
public:
    std::string TimerId;                         ///< Empty: no cooldown.
    Ref<IFloatValue> Cooldown = Constant(1.0f);  ///< Seconds.
    Ref<IUnitAction> Action;                     ///< Optional.

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Starts one of the unit's timers.
class SetCooldown final : public IUnitAction {
public:
    std::string TimerId;
    Ref<IFloatValue> Cooldown = Constant(1.0f);  ///< Seconds.

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}

}
