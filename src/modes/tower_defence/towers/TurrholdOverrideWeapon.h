#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"

namespace game {

class IProjectileHitAction;
class IProjectileInitAction;
class StatusEffectConfig;
class TurrholdTowerManager;

/// Gives a tower unit a private copy of its weapon with the level's damage, range and fire rate, and rewires the
/// copy's projectiles so that burning and freezing take the level's durations and damage.
class TurrholdOverrideWeapon final : public IUnitAction {
public:
    float Damage = 0.0f;
    float Range = 0.0f;
    float Firerate = 0.0f;  ///< Seconds between shots.
    float FreezDuration = 0.0f;
    Ref<StatusEffectConfig> FreezEffect;
    float BurnDamage = 0.0f;
    float BurnDuration = 0.0f;
    Ref<StatusEffectConfig> BurnEffect;
    Handle<TurrholdTowerManager> Manager;

    void Apply(Unit& unit, const UnitActionContext& context) override;

    /// Gives the replacement of an add-status-effect action whose effect is the target.
    using MakeReplacement = Ref<IUnitAction> (TurrholdOverrideWeapon::*)(WeaponConfig& copy) const;

private:
    void Rewire(WeaponConfig& copy);
    Ref<IProjectileInitAction> WalkInit(const Ref<IProjectileInitAction>& action, const StatusEffectConfig& target,
                                        MakeReplacement make, WeaponConfig& copy) const;
    Ref<IProjectileHitAction> WalkHit(const Ref<IProjectileHitAction>& action, const StatusEffectConfig& target,
                                      MakeReplacement make, WeaponConfig& copy) const;
    Ref<IUnitAction> WalkUnitAction(const Ref<IUnitAction>& action, const StatusEffectConfig& target,
                                    MakeReplacement make, WeaponConfig& copy) const;
    Ref<IUnitAction> MakeBurn(WeaponConfig& copy) const;
    Ref<IUnitAction> MakeFreeze(WeaponConfig& copy) const;
};

}
