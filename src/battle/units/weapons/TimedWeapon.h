#pragma once

#include "battle/units/weapons/IWeaponFindTarget.h"
#include "battle/units/weapons/Weapon.h"

namespace game {

class FloatValue;

/// What ranged and melee weapons share: a fire timer that starts an attack when it is full and there is a target, and
/// the numbers that the hero's stats change.
class TimedWeapon : public Weapon {
public:
    using TargetList = std::vector<IWeaponFindTarget::Target>;

    float FireTime = 0.0f;         ///< Seconds between two attacks.
    float ElapsedFireTime = 0.0f;  ///< Negative during a reload.
    Ref<FloatValue> Range;         ///< The finder and the range view follow it.
    float RangeBase = 0.0f;        ///< Before the hero's stat.
    float KnockbackMultiplier = 1.0f;
    float CritMultiplier = 1.0f;
    int ShootsCount = 0;  ///< Attacks since it was made or reloaded.

    TimedWeapon(WeaponView& view, WeaponConfig& config, Handle<game::Unit> unit, bool handsWeapon);

    void Update(float time) override;
    float GetRange() const override;
    float GetKnockback() const override;
    float GetCritMultiplier() const override { return CritMultiplier; }
    float GetFireTime() const { return FireTime; }
    void StopAttack() override { ElapsedFireTime = 0.0f; }

    /// Attacks now, whatever the timer says, unless it is blocked or has no target.
    virtual void TryAttack() = 0;
    void Attack(int shootIndex, const TargetList& targets);

protected:
    void Init(Ref<IWeaponFindTarget> finder, FloatValue& range);
    void DoUpdateHeroStat(HeroStatType type, float value) override;

    virtual void UpdateAim() = 0;

    /// The hero's stats, as multipliers.
    virtual void SetFirerateMultiplier(float multiplier);
    virtual void SetRangeMultiplier(float multiplier);

    void AimAt(const IWeaponFindTarget::Target& target);

    /// False while the owner's attacks are locked, or while it is another weapon's turn.
    bool CanAttack() const;
    void RaiseLaunchAction();

private:
    bool IsAttackLocked() const;
    void TryPlayWindUp();
    void OnEndAttackAnimation();

    TargetList _attackTargets;  ///< Room for the copy that an attack makes of its targets.
};

}
