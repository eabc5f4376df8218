#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"

namespace game {

class StatusEffectConfig;
class TurrholdTowerManager;

/// Sets an enemy on fire with a tower's burn: a running burn of any tower only has its time renewed; a new one is a
/// private copy of the burn effect that deals this tower's burn damage, counted for the tower's weapon.
class TurrholdApplyBurn final : public IUnitAction {
public:
    Handle<TurrholdTowerManager> Manager;
    Ref<StatusEffectConfig> Source;  ///< The shared burn effect.
    float BurnDamage = 0.0f;
    float BurnDuration = 0.0f;          ///< Seconds.
    Handle<WeaponConfig> SourceWeapon;  ///< The tower's weapon copy, which owns this action.
    Ref<StatusEffectConfig> Clone;      ///< The private copy of Source, made at first need.

    void Apply(Unit& unit, const UnitActionContext& context) override;

    /// Gives the damage actions of an action tree a constant value: through lists and conditions, not deeper.
    static void WriteDamage(const Ref<IUnitAction>& action, float damage);

private:
    void MakeClone();
};

}
