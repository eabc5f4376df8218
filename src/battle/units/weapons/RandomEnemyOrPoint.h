#pragma once

#include "battle/units/weapons/UnitTargetsBase.h"

namespace game {

class IRandom;

/// Enemies in range, picked at random and none twice; random points around the owner make up the number.
class RandomEnemyOrPoint final : public UnitTargetsBase,
                                 public IWeaponFindTargetCreatorRanged,
                                 public IWeaponFindTargetCreatorMelee {
public:
    int TargetsCount = 1;
    bool AddPoints = true;
    float MinRangeMultiplier = 0.5f;  ///< The points lie between this share of the range and the range.

    Ref<IWeaponFindTarget> Create(IProjectileWeapon& weapon, FloatValue& range) override;
    const std::vector<Target>& GetTargets(bool ignoreRange) override;

private:
    Ref<FloatValue> _range;
    Ref<IRandom> _pointRandom;
    std::vector<Target> _unitsInRange;
};

}
