#pragma once

#include "battle/units/unit/WeaponBonuses.h"
#include "engine/reflect/TypeInfo.h"

#include <string>
#include <vector>

namespace game {

class DirectProjectile;
class DirectProjectileInit;
class IDirectProjectileInit;
class IProjectileInitAction;
class IWeaponCondition;

/// Changes every n-th shot of a weapon. Every reference is optional.
class WeaponShootModifier final : public virtual Object {
public:
    std::string Id;
    Ref<IWeaponCondition> ToWeapon;
    int ToShoot = 0;  ///< The n; below 1 means every shot.
    std::vector<HeroStatBonus> StatBonuses;
    Handle<DirectProjectile> Projectile;
    Ref<DirectProjectileInit> ProjectileConfig;
    std::vector<Ref<IDirectProjectileInit>> CreateActions;
    Ref<IProjectileInitAction> InitAction;
};

/// An init action for the projectiles of those of a hero's weapons that meet the condition, if there is one.
struct WeaponProjectileInitAction {
    Ref<IWeaponCondition> ToWeapon;
    Ref<IProjectileInitAction> InitAction;
};

}
