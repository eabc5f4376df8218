#pragma once

#include "battle/fixture/BattleTest.h"
#include "battle/units/projectiles/DirectProjectile.h"
#include "battle/units/projectiles/ProjectileInitContext.h"
#include "battle/units/weapons/IProjectileWeapon.h"
#include "support/IsNear.h"

namespace game {

/// A weapon that answers what a test tells it to, and serves as its own configuration.
class ScriptedWeapon final : public IProjectileWeapon,
                             public IProjectileWeaponConfig,
                             public IProjectileWeaponAnimations {
public:
    Handle<Unit> Holder;
    float Range = 10.0f;
    float Knockback = 0.0f;
    bool Removed = false;
    int Interruptions = 0;
    std::vector<Ref<IDamageBonus>> DamageBonuses;

    Handle<Unit> GetUnit() const override { return Holder; }
    Handle<Transform> ViewTransform() const override { return {}; }
    Ref<HeroStats> GetBonusStats() const override { return {}; }
    Ref<WeaponConfig> GetConfig() const override { return {}; }
    Ref<IProjectileWeaponAnimations> ProjectileAnimations() const override { return const_cast<ScriptedWeapon*>(this); }
    float GetRange() const override { return Range; }
    float GetKnockback() const override { return Knockback; }
    float GetCritMultiplier() const override { return 3.0f; }
    float GetDamage() const override { return 100.0f; }
    DamageType GetDamageType() const override { return DamageType::Ranged; }
    void FillDamageBonusesList(std::vector<Ref<IDamageBonus>>& buffer) const override { buffer = DamageBonuses; }
    void FillCritChanceBonusesList(std::vector<Ref<ICritChanceBonus>>&) const override {}
    bool TryGetAttackPoint(Vector2&) const override { return false; }
    bool IsRemoved() const override { return Removed; }
    void InterruptAttack() override { ++Interruptions; }
};

/// A running battle in which the hero launches projectiles from the origin. Hits are recorded, and do no damage.
class ProjectileTest : public BattleTest {
protected:
    Ref<ScriptedWeapon> Gun = New<ScriptedWeapon>();
    std::vector<Unit*> HitUnits;
    std::vector<float> HitDamages;

    void SetUp() override;
    void Begin();

    ProjectileInitContext Aim(Vector2 point, Handle<Unit> target = {}, int shootIndex = -1) const;
    void RecordHits(Projectile& projectile);
    /// The settings, the list of options and the template are JSON.
    Handle<DirectProjectile> Launch(Vector2 point, std::string_view settings, std::string_view options = "[]",
                                    Handle<DirectProjectile> original = {}, Handle<Unit> target = {});
    /// The test bullet with another kind of projectile in place of the plain one.
    static Handle<DirectProjectile> Kind(std::string_view name, std::string_view more = "");
    static Handle<DirectProjectile> Bouncer();
    /// Two units thick, with its left face at that x.
    static Handle<SceneObject> BuildWall(float x, std::string_view more = "");

    static bool IsFlying(Handle<DirectProjectile> projectile) { return projectile && projectile->IsActiveAndEnabled(); }
};

}
