#pragma once

#include "battle/units/weapons/TimedWeapon.h"

namespace game {

class MeleeProjectile;
class MeleeProjectileRangeCompensator;
class MeleeWeaponAnimations;
class MeleeWeaponConfig;
class MeleeWeaponView;

/// A weapon that switches the hit zone of its view on for a part of each swing.
class MeleeWeapon final : public TimedWeapon {
public:
    Ref<MeleeWeaponConfig> MeleeConfig;
    float ArcAngle = 0.0f;
    bool AttackFromUnitPosition = false;
    Ref<MeleeWeaponAnimations> MeleeAnimations;

    MeleeWeapon(MeleeWeaponView& view, MeleeWeaponConfig& config, Handle<game::Unit> unit, bool handsWeapon);

    void Init(Ref<IWeaponFindTarget> finder, FloatValue& range);

    /// Both are none once the view is gone.
    Handle<MeleeProjectile> Projectile() const;
    Handle<MeleeProjectileRangeCompensator> RangeCompensator() const;

    WeaponAnimations& Animations() const override;
    void TryAttack() override;
    void StopAttack() override;

    void StartDamage(int shootIndex, const IWeaponFindTarget::Target& target);
    void StopDamage();

private:
    void UpdateAim() override;
    void SetRangeMultiplier(float multiplier) override;

    Handle<MeleeWeaponView> _meleeView;
};

}
