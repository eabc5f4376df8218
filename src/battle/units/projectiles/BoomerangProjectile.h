#pragma once

#include "battle/units/projectiles/DirectProjectile.h"

namespace game {

/// Flies out for its launch lifetime, then back to the thrower, and may hit each unit once on either way.
class BoomerangProjectile final : public DirectProjectile {
public:
    /// Its launch option.
    class BoomerangInit final : public IDirectProjectileInit {
    public:
        float Inertia = 0.1f;         ///< About the seconds that it takes to turn.
        float DistanceToTake = 2.0f;  ///< Nearer to the thrower than this, it flies straight at them.

        void Apply(DirectProjectile& projectile, const ProjectileInitContext& context) override;
    };

    void DoInit(float inertia, float distanceToTake);
    bool CanChangeTarget() const override { return false; }

protected:
    void UpdateLifetime(float time) override {}
    void UpdatePosition(float time) override;

private:
    void FlyBack(Vector2 toThrower, float time);

    float _flyLifetime = 0.0f;
    float _maxSpeed = 0.0f;
    float _sqrDistanceToTake = 0.0f;
    Vector2 _currentAcceleration;
    float _smoothTime = 0.0f;
};

}
