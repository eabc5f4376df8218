#pragma once

#include "battle/units/unit/HeroStatType.h"
#include "core/pools/PooledMemory.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"

#include <vector>

namespace game {

class DirectProjectile;
class DirectProjectileInit;
class EvaluationContext;
class HeroStats;
class IDirectProjectileInit;
class IProjectileWeapon;
class IProjectileWeaponConfig;
class Projectile;
class Unit;

/// What shoot modifiers replace or add for one shot.
class ProjectileShootOverrides final : public virtual Object, public PooledMemory<ProjectileShootOverrides> {
public:
    Handle<DirectProjectile> Projectile;
    Ref<DirectProjectileInit> ProjectileConfig;
    std::vector<Ref<IDirectProjectileInit>> AdditionalCreateActions;
};

/// One launch. Its copies share BonusStats and ShootOverrides, which a shot makes in the memory of an earlier one's.
struct ProjectileInitContext {
    Handle<Unit> Owner;
    Vector2 AttackPoint;
    Vector2 TargetPoint;
    Handle<Unit> TargetUnit;  ///< May be none, as may the weapon, the configuration and the context.
    Ref<IProjectileWeapon> Weapon;
    Ref<IProjectileWeaponConfig> Config;
    Ref<HeroStats> BonusStats;  ///< For this shot alone.
    Ref<ProjectileShootOverrides> ShootOverrides;
    Ref<EvaluationContext> Context;
    int ShootIndex = -1;  ///< Which of the weapon's attacks it belongs to; -1 for none.

    /// A placeholder to assign to later: it has no stats and no overrides.
    ProjectileInitContext() = default;
    ProjectileInitContext(Handle<Unit> owner, Vector2 attackPoint, Vector2 targetPoint, Handle<Unit> targetUnit,
                          Ref<IProjectileWeapon> weapon, Ref<IProjectileWeaponConfig> config,
                          Ref<EvaluationContext> context, int shootIndex = -1);

    /// Both ask the weapon, else the configuration, else give 0.
    float GetRange() const;
    float GetKnockback() const;

    /// With the damage bonuses, before any critical hit.
    float GetDamage(const Projectile& projectile, Unit& receiver) const;
    float GetDamageBonusesMultiplier(const Projectile& projectile, Unit& receiver) const;
    float GetCritChanceBonusesMultiplier(const Projectile& projectile, Unit& receiver) const;
    /// The weapon's addition to a stat plus this shot's.
    float GetBonusStat(HeroStatType type) const;
    /// Percent.
    float GetCritChance(const Projectile& projectile, Unit& receiver) const;
    float GetCritMultiplier() const;
    /// Rolls for this hit: its critical multiplier, or 0. May spend one of the projectile's guaranteed crits.
    float CheckCrit(Projectile& projectile, Unit& receiver) const;
};

}
