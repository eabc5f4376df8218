#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"

namespace game {

/// Runs an action as if the weapon dealt it, so that a burn's ticks count as damage of the tower's weapon.
class TurrholdWeaponContextAction final : public IUnitAction {
public:
    Ref<IUnitAction> Inner;
    /// The tower's weapon copy. It owns the burn that owns this action, so the link does not own it; once the copy is
    /// gone, the damage counts for no weapon.
    Handle<WeaponConfig> Weapon;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}
