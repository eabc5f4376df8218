#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"

namespace game {

/// Runs an action as if the weapon dealt it, so that a burn's ticks count as damage of the tower's weapon.
class TurrholdWeaponContextAction final : public IUnitAction {
public:
    Ref<IUnitAction> Inner;
    Ref<WeaponConfig> Weapon;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}
