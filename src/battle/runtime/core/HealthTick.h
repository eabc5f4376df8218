#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "core/values/IValue.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

class Unit;

/// Names the caps on a hero's healing over time. Applying it does nothing.
class HealthTick final : public IUnitAction {
public:
    Ref<IFloatValue> LifeOnHitCap;  ///< Each is 1 by default.
    Ref<IFloatValue> LifeOnKillCap;
    Ref<IFloatValue> RegenCap;

    HealthTick();

    void Apply(Unit& unit, const UnitActionContext& context) override {}
};

}
