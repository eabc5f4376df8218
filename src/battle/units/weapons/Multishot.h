#pragma once

#include "battle/units/weapons/MultishotBase.h"

namespace game {

/// A fan of shots, fired whether or not an enemy is near.
class Multishot final : public MultishotBase, public IWeaponFindTarget, public IWeaponFindTargetCreatorRanged {
public:
    Handle<IProjectileWeapon> Weapon;
    Ref<FloatValue> Range;

    using MultishotBase::GetTargets;

    Ref<IWeaponFindTarget> Create(IProjectileWeapon& weapon, FloatValue& range) override;
    const std::vector<Target>& GetTargets(bool ignoreRange) override;
    float GetRange() const override;

private:
    std::vector<Target> _result;
};

}
