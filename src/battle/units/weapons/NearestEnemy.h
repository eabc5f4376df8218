#pragma once

#include "battle/units/weapons/UnitTargetsBase.h"

namespace game {

class IValueGetter;

/// The nearest enemies within range of the weapon.
class NearestEnemy final : public UnitTargetsBase,
                           public IWeaponFindTargetCreatorRanged,
                           public IWeaponFindTargetCreatorMelee {
public:
    int TargetsCount = 1;
    Ref<IValueGetter> TargetsCountF;    ///< Optional: overrides TargetsCount.
    int ProjectilesCount = 1;           ///< How often the whole list is repeated.
    bool RepeatTargetsToCount = false;  ///< With too few enemies, they are shot at in turn.

    Ref<IWeaponFindTarget> Create(IProjectileWeapon& weapon, FloatValue& range) override;
    const std::vector<Target>& GetTargets(bool ignoreRange) override;

private:
    void RepeatUpTo(int count);
};

/// The nearest enemies within range of the weapon's owner, wherever the weapon is.
class NearestEnemyToOwnerUnit final : public UnitTargetsBase,
                                      public IWeaponFindTargetCreatorRanged,
                                      public IWeaponFindTargetCreatorMelee {
public:
    int TargetsCount = 1;

    Ref<IWeaponFindTarget> Create(IProjectileWeapon& weapon, FloatValue& range) override;
    const std::vector<Target>& GetTargets(bool ignoreRange) override;
    void OnRemoved() override;
};

}
