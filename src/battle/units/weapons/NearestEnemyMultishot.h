#pragma once

#include "battle/units/weapons/MultishotBase.h"
#include "battle/units/weapons/UnitTargetsBase.h"

namespace game {

/// One shot at the nearest enemy, and the others in a fan around it.
class NearestEnemyMultishot final : public UnitTargetsBase, public IWeaponFindTargetCreatorRanged {
public:
    using ProjectileDistributionType = game::ProjectileDistributionType;

    ProjectileDistributionType DistributionType = ProjectileDistributionType::PingPong;
    float DispersionAngle = 0.0f;  ///< Degrees.
    int ProjectilesCount = 1;

    int ProjectilesNumber() const { return ProjectilesCount; }
    Ref<IWeaponFindTarget> Create(IProjectileWeapon& weapon, FloatValue& range) override;
    const std::vector<Target>& GetTargets(bool ignoreRange) override;
};

}
