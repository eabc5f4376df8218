#pragma once

#include "battle/units/weapons/IWeaponFindTarget.h"
#include "battle/units/weapons/WeaponConfig.h"

namespace game {

class IProjectileInitAction;
class Projectile;
class WeaponRangeView;
class WeaponView;
struct ProjectileInitContext;
struct UnitActionContext;

/// A weapon that launches one projectile at each target of its finder. The view and the finder must be given.
class RangedWeaponConfig : public WeaponConfig {
public:
    using IWeaponFindTargetCreatorRanged = game::IWeaponFindTargetCreatorRanged;

    Handle<WeaponView> View;
    bool ShowHideWeaponWhileProjectilesActive = false;  ///< It is thrown, and waits for its projectiles to end.
    float PauseBetweenProjectiles = 0.0f;               ///< Seconds, within one attack.
    Ref<IProjectileInitAction> ProjectileInitAction;
    Ref<IUnitAction> OnLaunchProjectileAction;  ///< On the owner, once an attack.
    Handle<WeaponRangeView> RangeView;
    bool DisableAttackRangeStat = false;
    Ref<IWeaponFindTargetCreatorRanged> FindTarget;
    bool UpdateTargetOnLaunchProjectile = false;  ///< It aims again when the animation reaches the launch.

    const Ref<IProjectileInitAction>& ProjectileInitActionRoot() const { return ProjectileInitAction; }
    const Ref<IWeaponFindTargetCreatorRanged>& TargetFinder() const { return FindTarget; }
    void SetTargetFinder(Ref<IWeaponFindTargetCreatorRanged> finder) { FindTarget = std::move(finder); }

    Ref<Weapon> CreateWeapon(Transform& parent, Handle<Unit> unit, bool handsWeapon) override;
    virtual Handle<Projectile> CreateProjectile(const ProjectileInitContext& context) = 0;

    /// For previews outside a battle: it only looks the part.
    virtual Handle<Projectile> CreateFakeProjectile(Vector2 position, Vector2 direction, Handle<Transform> parent) = 0;

    void ApplyProjectileInitActions(Projectile& projectile, const ProjectileInitContext& context) const;
    void ApplyLaunchProjectileAction(Unit& unit, const UnitActionContext& context) const;
    void CheckContent() const;
};

}
