#pragma once

#include "battle/units/weapons/TimedWeapon.h"
#include "engine/scene/Routine.h"

namespace game {

class RangedWeaponAnimations;
class RangedWeaponConfig;

/// A weapon that launches one projectile at each of its finder's targets, with a clip and a reload if it has them.
class RangedWeapon final : public TimedWeapon {
public:
    Ref<RangedWeaponConfig> RangeConfig;
    float PauseBetweenProjectiles = 0.0f;
    int ClipSize = 0;  ///< 0 or less: it never reloads.
    float ReloadTime = 0.0f;
    bool ResetElapsedTimeWhenNoTarget = false;
    int AliveProjectilesCount = 0;  ///< Counted only for a weapon that hides meanwhile.
    Ref<RangedWeaponAnimations> RangedAnimations;

    RangedWeapon(WeaponView& view, RangedWeaponConfig& config, Handle<game::Unit> unit, bool handsWeapon);

    void Init(Ref<IWeaponFindTarget> finder, FloatValue& range, bool resetElapsedTimeWhenNoTarget);

    WeaponAnimations& Animations() const override;
    void TryAttack() override;
    void StopAttack() override;
    /// Brings a thrown weapon back at once. Only for when its projectiles vanish with their battle.
    void ForgetProjectiles();
    void SetRangeBase(float range);

    void LaunchProjectile(int shootIndex, const std::optional<TargetList>& targets);
    Handle<Projectile> CreateProjectile(int shootIndex, Vector2 attackPoint, const IWeaponFindTarget::Target& target);

private:
    void UpdateAim() override;
    void SetFirerateMultiplier(float multiplier) override;
    void SetRangeMultiplier(float multiplier) override;

    Routine Launch(int shootIndex, TargetList targets);
    void WaitForProjectile(Projectile& projectile, bool isLast);
    void HandleProjectileDestroyed();

    RoutineHandle _launchProjectileRoutine;
    TargetList _spareTargets;  ///< The room of the last launch's list, for the next one.
};

}
