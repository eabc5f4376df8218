#pragma once

#include "battle/behaviours/executors/IExecutor.h"
#include "battle/runtime/core/UnitInRangeType.h"
#include "engine/scene/Layers.h"

#include <vector>

namespace game {

class IUnitAction;
class IValueGetter;
class Unit;
class UnitUse;

namespace UnitSelectors {
class IUnitSelector;
}

/// Applies an action to the units around the position of the run, and pushes them away from it.
class UnitActionInRangeExecutor final : public ExecutorBase {
public:
    Ref<IValueGetter> Range;
    Ref<IUnitAction> Action;                    ///< Optional.
    Ref<IValueGetter> ExplosionKnockbackForce;  ///< None: no push.
    Ref<IValueGetter> ExplosionKnockbackTime;   ///< None: the battle's usual time.
    LayerMask UnitLayerMask;                    ///< For a search by colliders. Empty: the enemies' layers.
    UnitInRangeType ByUnitType = UnitInRangeType::None;

    /// Whether it looks for colliders instead of going through the battle's units.
    bool ByPhysics() const { return ByUnitType == UnitInRangeType::None; }
    Routine Activate(Ref<IExecutorContext> context) override;

private:
    std::vector<UnitUse> FindUnits(Vector2 center) const;
    void PushAway(Unit& unit, Vector2 center) const;
};

/// Applies an action to the units that were selected when it began, and that are still there at their turn.
class UnitActionInSelectedUnitsExecutor final : public ExecutorBase {
public:
    Ref<UnitSelectors::IUnitSelector> Selector;
    Ref<IUnitAction> Action;
    float Interval = 0.0f;  ///< Seconds to wait after each unit.

    Routine Activate(Ref<IExecutorContext> context) override;
};

}
