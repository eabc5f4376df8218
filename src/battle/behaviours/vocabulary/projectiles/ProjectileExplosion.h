#pragma once

#include "battle/behaviours/vocabulary/ExplosionSettings.h"
#include "battle/behaviours/vocabulary/IProjectileAction.h"
#include "engine/math/Vector2.h"

namespace game {

class IValueGetter;
class Projectile;
struct ProjectileInitContext;
class Unit;

namespace ProjectileActions {

/// Deals the projectile's damage to all units around it but the shooter, and pushes them away.
class Explosion final : public IProjectileAction, public ExplosionSettings {
public:
    Ref<IValueGetter> Force;  ///< Optional. By default, the weapon's knockback.
    bool FromPool = false;    ///< The visual then needs a ReturnToSceneObjectPoolWithDelay.
    bool DestroyProjectile = true;
    bool IgnoreHeroStats = false;  ///< Has no effect.

    void Apply(Projectile& projectile, const ProjectileInitContext& context) override;
    void CheckContent() const;

private:
    bool ShowPooledFx(Vector2 position, float range) const;
    void Hit(Projectile& projectile, const ProjectileInitContext& context, Unit& unit, Vector2 velocity) const;
};

}

}
