#pragma once

#include "battle/units/weapons/IWeaponFindTarget.h"
#include "battle/units/weapons/WeaponConfig.h"

namespace game {

class IProjectileInitAction;
class MeleeWeaponView;
class Projectile;
struct ProjectileInitContext;
struct UnitActionContext;

/// A weapon that swings at the nearest enemy within Range. The advanced range does not apply to it.
class MeleeWeaponConfig final : public WeaponConfig {
public:
    using IWeaponFindTargetCreatorMelee = game::IWeaponFindTargetCreatorMelee;

    Handle<MeleeWeaponView> View;
    float ArcAngle = 0.0f;
    bool AttackFromUnitPosition = false;  ///< It reaches out from its owner, wherever its view is.
    Ref<IProjectileInitAction> ProjectileInitAction;
    Ref<IUnitAction> OnLaunchProjectileAction;
    int HitCount = 99999;            ///< For each swing.
    float ReduceDamageByHit = 0.0f;  ///< Percent.

    const Ref<IProjectileInitAction>& InitAction() const { return ProjectileInitAction; }
    Ref<Weapon> CreateWeapon(Transform& parent, Handle<Unit> unit, bool handsWeapon) override;
    void ApplyProjectileInitActions(Projectile& projectile, const ProjectileInitContext& context) const;
    void ApplyLaunchProjectileAction(Unit& unit, const UnitActionContext& context) const;
    void CheckContent() const;
};

}
