#pragma once

#include "battle/behaviours/executors/IExecutor.h"
#include "battle/units/projectiles/DirectProjectile.h"
#include "battle/units/weapons/MultishotBase.h"

namespace game {

class IProjectileInitAction;

/// Fires a fan of projectiles from where it runs, without a weapon.
class DirectProjectile::LaunchExecutor final : public MultishotBase, public ExecutorBase {
public:
    Handle<DirectProjectile> Projectile;
    bool HasConfig = false;  ///< Config launches them. Otherwise they have no owner and no knockback.
    Ref<DirectProjectileInit> Config = New<DirectProjectileInit>();
    Ref<IProjectileInitAction> ProjectileInitAction;  ///< Optional.
    game::DamageType DamageType = game::DamageType::None;
    Ref<IValueGetter> Damage;
    Ref<IValueGetter> Range;
    Ref<IValueGetter> Speed;               ///< This and the next two serve without a Config.
    Ref<IValueGetter> HitCount;            ///< 1 by default.
    float ReduceDamageByHit = 0.0f;        ///< Percent.
    float PauseBetweenProjectiles = 0.0f;  ///< Seconds.

    LaunchExecutor();

    float GetRange() const override;
    Routine Activate(Ref<IExecutorContext> context) override;
    void CheckContent() const;

private:
    void Fire(const IExecutorContext& context, Vector2 point, float speed, float range) const;
    void LaunchPlainly(DirectProjectile& projectile, Vector2 direction, float speed, float range) const;
};

}
