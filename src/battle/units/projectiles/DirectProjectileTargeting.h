#pragma once

#include "battle/units/projectiles/DirectProjectile.h"

// Launch options that steer a projectile. A search finds the nearest living enemy that the projectile may still hit.

namespace game {

/// After each hit it turns to an enemy near the unit that was hit, with its lifetime renewed.
class DirectProjectile::ChangeTargetOnHit final : public IDirectProjectileInit {
public:
    float NextTargetInRange = 0.0f;

    void Apply(DirectProjectile& projectile, const ProjectileInitContext& context) override;
};

/// It turns at once to an enemy near itself.
class DirectProjectile::ChangeTargetOnInit final : public IDirectProjectileInit {
public:
    float TargetInRange = 0.0f;

    void Apply(DirectProjectile& projectile, const ProjectileInitContext& context) override;
};

/// Whenever it has no living target, it turns to an enemy near itself.
class DirectProjectile::ChangeTargetOnCurrentTargetDead final : public IDirectProjectileInit {
public:
    float NextTargetInRange = 0.0f;

    void Apply(DirectProjectile& projectile, const ProjectileInitContext& context) override;
};

/// It turns to a unit in every step.
class DirectProjectile::UnitAutoAim final : public IDirectProjectileInit {
public:
    /// Names that unit, or none.
    class IUnitSelector : public virtual Object {
    public:
        virtual Handle<Unit> GetUnit(DirectProjectile& projectile) = 0;
    };

    /// The player's hero.
    class Hero final : public IUnitSelector {
    public:
        Handle<Unit> GetUnit(DirectProjectile& projectile) override;
    };

    /// Any unit of the battle, of either side, drawn anew each time.
    class RandomEnemy final : public IUnitSelector {
    public:
        Handle<Unit> GetUnit(DirectProjectile& projectile) override;
    };

    /// The projectile's own target.
    class CurrentTarget final : public IUnitSelector {
    public:
        Handle<Unit> GetUnit(DirectProjectile& projectile) override;
    };

    Ref<IUnitSelector> Target;

    void Apply(DirectProjectile& projectile, const ProjectileInitContext& context) override;
};

}
