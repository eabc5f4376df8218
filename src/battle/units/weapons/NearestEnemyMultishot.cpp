/*
 * Aims the first shot at the nearest enemy and fans the others around the line from the attack
 * point to that enemy. The others go to bare points at the trigger's full range, however close the
 * enemy stands.
 */
#include "battle/units/weapons/NearestEnemyMultishot.h"

#include "battle/units/unit/CirlceUnitsTrigger.h"
#include "battle/units/weapons/IProjectileWeapon.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(NearestEnemyMultishot, UnitTargetsBase, IWeaponFindTargetCreatorRanged) {
    FIELD(DistributionType);
    FIELD(DispersionAngle);
    FIELD(ProjectilesCount);
}

Ref<IWeaponFindTarget> NearestEnemyMultishot::Create(IProjectileWeapon& weapon, FloatValue& range) {
    const auto finder = New<NearestEnemyMultishot>(*this);
    finder->Bind(weapon, range, "NearestEnemyMultishot", *weapon.ViewTransform());
    return finder;
}

const std::vector<IWeaponFindTarget::Target>& NearestEnemyMultishot::GetTargets(bool) {
    FillTargets(OwnerPosition(), _result, 1);
    Vector2 attackPoint;
    // Without an enemy the list is empty; with only a fallback attack point the enemy stays the
    // sole target.
    if (_result.empty() || !Weapon->TryGetAttackPoint(attackPoint)) {
        return _result;
    }
    const Vector2 reach = (_result.front().Point - attackPoint).Normalized() * UnitsTrigger->GetRange();
    for (int i = 1; i < ProjectilesCount; ++i) {
        // Index 0 is the shot already aimed at the enemy, so the width is divided among the rest.
        // Five projectiles over 60 degrees make 4 steps of 15, and PingPong sends the extra ones
        // to 15, -15, 30 and -30.
        const float angle = AngleFromShootIndex(DistributionType, DispersionAngle, ProjectilesCount - 1, i);
        _result.push_back({.Point = attackPoint + reach.Rotated(angle)});
    }
    return _result;
}

}
