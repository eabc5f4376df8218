#pragma once

#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "battle/units/unit/DamageType.h"
#include "core/interfaces/IUpdatable.h"

namespace game {

class DirectProjectile;
class DirectProjectileInit;
class DirectProjectileWeaponConfig;
class IProjectileInitAction;
class IValueGetter;
class IWeaponFindTargetCreatorRanged;
class MeleeWeaponView;
class Weapon;
class WeaponView;

/// Gives a unit a melee weapon that swings at its target, without a weapon configuration of its own.
class AddMeleeWeapon final : public IUnitComponentCreator {
public:
    Handle<MeleeWeaponView> View;
    float ArcAngle = 0.0f;
    Ref<IProjectileInitAction> ProjectileInitAction;  ///< Without one the swing is harmless.
    float Range = 0.0f;
    float FireFirstTime = 0.0f;  ///< Seconds that the fire timer starts with.
    Ref<IValueGetter> Firerate;  ///< Seconds between two attacks.
    Ref<IValueGetter> Damage;

    Ref<IUpdatable> Create(Unit& unit) override;
    const TypeInfo* GetComponentType() const override;
    void CheckContent() const;
};

/// Gives a unit a projectile weapon, without a weapon configuration of its own.
class LaunchProjectile final : public IUnitComponentCreator {
public:
    Handle<DirectProjectile> Projectile;
    Ref<DirectProjectileInit> Config;
    Ref<IProjectileInitAction> ProjectileInitAction;  ///< Without one the shot is harmless.
    game::DamageType DamageType = game::DamageType::None;
    Ref<IValueGetter> Damage;
    float FireFirstTime = 0.0f;  ///< Seconds that the fire timer starts with.
    Ref<IValueGetter> Firerate;  ///< Seconds between two attacks.
    float PauseBetweenProjectiles = 0.0f;
    bool ResetFireTimeIfNoTarget = false;
    float Range = 0.0f;
    bool UpdateTargetOnLaunchProjectile = false;
    Ref<IWeaponFindTargetCreatorRanged> FindTarget;  ///< None: the unit's own target.

    Ref<IUpdatable> Create(Unit& unit) override;
    const TypeInfo* GetComponentType() const override;
    void CheckContent() const;

private:
    WeaponView& FindOrCreateView(Unit& unit) const;
    Ref<DirectProjectileWeaponConfig> CreateWeaponConfig() const;
};

/// Makes a unit stand and face its aim while it attacks. It must come after an AddMeleeWeapon or a LaunchProjectile.
class UnitPauseMoveWhenShot final : public IUnitComponentCreator {
public:
    /// Watches the weapon of one unit; does nothing without one.
    class Instance final : public IUpdatable {
    public:
        Handle<game::Unit> Unit;
        Handle<game::Weapon> Weapon;
        bool PauseMove = false;

        void Update(float time) override;
    };

    Ref<IUpdatable> Create(Unit& unit) override;
    const TypeInfo* GetComponentType() const override;
};

}
