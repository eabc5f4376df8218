#pragma once

#include "battle/units/projectiles/DirectProjectile.h"
#include "core/interfaces/IUpdatable.h"

// Launch options that size a projectile, or show where it will land.

namespace game {

/// Multiplies its size with each hit.
class DirectProjectile::ChangeScaleOnHit final : public IDirectProjectileInit {
public:
    float ScaleMultiplayer = 0.0f;

    void Apply(DirectProjectile& projectile, const ProjectileInitContext& context) override;
};

/// Takes it evenly from one size to another.
class DirectProjectile::ChangeScaleDuringTime final : public IDirectProjectileInit {
public:
    /// The change, running on one projectile.
    class Instance final : public IUpdatable {
    public:
        Vector3 SizeStart;
        Vector3 SizeEnd;
        float Time = 0.0f;
        float ElapsedTime = 0.0f;
        Handle<DirectProjectile> Projectile;

        void Update(float time) override;
    };

    Vector3 SizeStart;
    Vector3 SizeEnd;
    float Time = 0.0f;  ///< Seconds.

    void Apply(DirectProjectile& projectile, const ProjectileInitContext& context) override;
};

/// Replaces its size.
class DirectProjectile::SetScale final : public IDirectProjectileInit {
public:
    Ref<IValueGetter> Value;

    void Apply(DirectProjectile& projectile, const ProjectileInitContext& context) override;
};

/// Marks the point where its lifetime will end. Both templates are optional.
class DirectProjectile::AddHitMark final : public IDirectProjectileInit {
public:
    Handle<SceneObject> BaseViewTemplate;
    Handle<SceneObject> OverlayViewTemplate;  ///< Grows to the size of the base during the flight.
    float Radius = 1.0f;                      ///< The scale of both.

    void Apply(DirectProjectile& projectile, const ProjectileInitContext& context) override;
};

}
