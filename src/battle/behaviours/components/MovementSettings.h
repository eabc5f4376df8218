#pragma once

#include "battle/behaviours/components/IUnitComponentCreator.h"

namespace game {

class IFloatValue;

/// Sets the clearance that a unit keeps from walls, once. It makes no component.
class UnitSetAvoidObstacles final : public IUnitComponentCreator {
public:
    float AvoidObstaclesRadius = 0.0f;

    Ref<IUpdatable> Create(Unit& unit) override;
};

/// Sets a unit's speed and may send it off, once. It makes no component.
class UnitSetSpeed final : public IUnitComponentCreator {
public:
    bool UseSpeedValue = false;
    float Speed = 0.0f;
    Ref<IFloatValue> SpeedValue;  ///< Counts only with UseSpeedValue.
    bool RandomDirection = false;
    bool ReturnToHeroIfTooFar = false;
    float ReturnToHeroDistance = 0.0f;

    Ref<IUpdatable> Create(Unit& unit) override;
    void CheckContent() const;
};

}
