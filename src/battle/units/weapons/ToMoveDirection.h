#pragma once

#include "battle/units/weapons/IWeaponFindTarget.h"

namespace game {

/// Shoots the way its owner is going, or last went.
class ToMoveDirection final : public IWeaponFindTarget, public IWeaponFindTargetCreatorRanged {
public:
    int ProjectilesCount = 1;
    float SpreadAngle = 0.0f;  ///< Degrees, both sides together.
    Handle<IProjectileWeapon> Weapon;
    Ref<FloatValue> Range;
    Vector2 LastDirection = Vector2::Right;

    Ref<IWeaponFindTarget> Create(IProjectileWeapon& weapon, FloatValue& range) override;
    const std::vector<Target>& GetTargets(bool ignoreRange) override;

private:
    std::vector<Target> _result;
};

}
