#pragma once

#include "battle/units/projectiles/DirectProjectile.h"

// Launch options that decide what a projectile hits, and how often.

namespace game {

/// Chooses whether walls stop it.
class DirectProjectile::InteractWithObstacles final : public IDirectProjectileInit {
public:
    bool Interact = false;

    /// Moves a projectile to the layer that senses the same side, with or without the obstacles.
    static void Apply(Projectile& projectile, bool interact);
    void Apply(DirectProjectile& projectile, const ProjectileInitContext& context) override;
};

/// Makes its collider a trigger, or solid.
class DirectProjectile::IsTirgger final : public IDirectProjectileInit {
public:
    bool IsTrigger = false;

    void Apply(DirectProjectile& projectile, const ProjectileInitContext& context) override;
};

/// Makes it a ghost, which passable walls may let through.
class DirectProjectile::SetGhost final : public IDirectProjectileInit {
public:
    bool IsGhost = true;

    void Apply(DirectProjectile& projectile, const ProjectileInitContext& context) override;
};

/// Replaces its hit count.
class DirectProjectile::SetHitCount final : public IDirectProjectileInit {
public:
    Ref<IValueGetter> Count;

    void Apply(DirectProjectile& projectile, const ProjectileInitContext& context) override;
};

/// Adds to a hit count of at least 1.
class DirectProjectile::AddHitCount final : public IDirectProjectileInit {
public:
    int Count = 0;

    void Apply(DirectProjectile& projectile, const ProjectileInitContext& context) override;
};

/// Adds a value of the launch's context to a hit count of at least 1.
class DirectProjectile::AddHitCountFromVariable final : public IDirectProjectileInit {
public:
    Ref<IValueGetter> Count;

    void Apply(DirectProjectile& projectile, const ProjectileInitContext& context) override;
};

/// Makes it lose more damage with each hit, up to all of it.
class DirectProjectile::AddReduceDamageByHit final : public IDirectProjectileInit {
public:
    int Percent = 0;

    void Apply(DirectProjectile& projectile, const ProjectileInitContext& context) override;
};

/// It never hits the unit that holds its weapon.
class DirectProjectile::IgnoreOwner final : public IDirectProjectileInit {
public:
    void Apply(DirectProjectile& projectile, const ProjectileInitContext& context) override;
};

}
