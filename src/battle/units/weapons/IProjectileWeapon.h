#pragma once

#include "battle/units/unit/DamageType.h"
#include "engine/reflect/TypeInfo.h"

#include <vector>

namespace engine {
class Transform;
struct Vector2;
}

namespace game {

class HeroStats;
class ICritChanceBonus;
class IDamageBonus;
class Unit;
class WeaponConfig;

/// What a projectile reads of the settings that it was fired with.
class IProjectileWeaponConfig : public virtual Object {
public:
    virtual float GetRange() const = 0;
    virtual float GetKnockback() const = 0;
    virtual float GetDamage() const = 0;
    virtual DamageType GetDamageType() const = 0;
};

/// Lets a projectile cut its weapon's attack short.
class IProjectileWeaponAnimations : public virtual Object {
public:
    virtual void InterruptAttack() = 0;
};

/// For shooters that have no weapon to animate.
class EmptyProjectileWeaponAnimations final : public IProjectileWeaponAnimations {
public:
    void InterruptAttack() override {}
};

/// The weapon as its projectiles and its target finder see it. Each of the first five answers may be none.
/// A projectile keeps its weapon by Ref, as it may fly on after the weapon was removed; a finder by Handle.
class IProjectileWeapon : public virtual Object {
public:
    virtual Handle<Unit> GetUnit() const = 0;
    virtual Handle<Transform> ViewTransform() const = 0;
    virtual Ref<HeroStats> GetBonusStats() const = 0;
    virtual Ref<WeaponConfig> GetConfig() const = 0;
    virtual Ref<IProjectileWeaponAnimations> ProjectileAnimations() const = 0;
    virtual float GetRange() const = 0;
    virtual float GetKnockback() const = 0;
    virtual float GetCritMultiplier() const = 0;
    /// Both append the owner's rules, then the weapon's own.
    virtual void FillDamageBonusesList(std::vector<Ref<IDamageBonus>>& buffer) const = 0;
    virtual void FillCritChanceBonusesList(std::vector<Ref<ICritChanceBonus>>& buffer) const = 0;
    /// Always writes a point; false when that is only a fallback.
    virtual bool TryGetAttackPoint(Vector2& point) const = 0;
    virtual bool IsRemoved() const { return false; }
};

}
