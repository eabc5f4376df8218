#pragma once

#include "battle/units/weapons/IProjectileWeapon.h"
#include "engine/math/Vector2.h"

namespace game {

class DirectProjectile;
class DirectProjectileInit;
class IProjectileInitAction;
class IValueGetter;

/// A shot that a unit's behaviour tree can ask for by name.
struct ShotSetup {
    std::string Name;
    Handle<DirectProjectile> Projectile;
    Ref<DirectProjectileInit> Config;
    Ref<IProjectileInitAction> InitActions;  ///< "InitAction" in content. Without one the shot is harmless.
    game::DamageType DamageType = game::DamageType::None;
    Ref<IValueGetter> Damage;
};

/// The weapon behind the shots of a behaviour tree. It has no view and no timer: it fires when it is told to.
class SetupWeapon : public IProjectileWeapon, public IProjectileWeaponConfig {
public:
    Handle<game::Unit> Unit;
    ShotSetup Shot;  ///< A copy, as projectiles may outlive the unit's components.
    float Range = 0.0f;
    float Knockback = 0.0f;
    std::string AttackPoint;  ///< A point of the unit's view.
    Ref<HeroStats> BonusStats;

    SetupWeapon(game::Unit& unit, float range, float knockback, const ShotSetup& shot, std::string attackPoint);

    /// The unit's position when its view lacks the point.
    Vector2 GetAttackPoint() const;
    /// The target unit may be none. Without an attack point it starts at the unit's position.
    void CreateProjectile(Vector2 targetPoint, Handle<game::Unit> targetUnit, std::optional<Vector2> attackPoint = {});

    Handle<game::Unit> GetUnit() const override { return Unit; }
    Handle<Transform> ViewTransform() const override;
    Ref<HeroStats> GetBonusStats() const override { return BonusStats; }
    Ref<WeaponConfig> GetConfig() const override { return {}; }
    Ref<IProjectileWeaponAnimations> ProjectileAnimations() const override { return _projectileAnimations; }
    float GetRange() const override { return Range; }
    float GetKnockback() const override { return Knockback; }
    float GetDamage() const override;
    DamageType GetDamageType() const override { return Shot.DamageType; }
    float GetCritMultiplier() const override { return 1.0f; }
    void FillDamageBonusesList(std::vector<Ref<IDamageBonus>>& buffer) const override;
    void FillCritChanceBonusesList(std::vector<Ref<ICritChanceBonus>>& buffer) const override;
    bool TryGetAttackPoint(Vector2& point) const override;

private:
    Ref<IProjectileWeaponAnimations> _projectileAnimations;
};

}
