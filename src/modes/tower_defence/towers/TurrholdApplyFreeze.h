#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"

namespace game {

class StatusEffectConfig;

/// Freezes an enemy with the shared freeze effect for a tower's duration, or lengthens a running freeze to it.
class TurrholdApplyFreeze final : public IUnitAction {
public:
    Ref<StatusEffectConfig> FreezEffect;
    float FreezDuration = 0.0f;  ///< Seconds.

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}
