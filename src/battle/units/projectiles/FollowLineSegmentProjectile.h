#pragma once

#include "battle/units/projectiles/DirectProjectile.h"

namespace game {

class SpriteLineSegment;

/// Flies straight to its aim point and then homes on its target, with a line drawn from the shooter.
class FollowLineSegmentProjectile final : public DirectProjectile {
public:
    /// Its launch option.
    class FollowLineSegment final : public IDirectProjectileInit {
    public:
        float Speed = 0.0f;  ///< While homing.

        void Apply(DirectProjectile& projectile, const ProjectileInitContext& context) override;
    };

    Handle<SpriteLineSegment> LineSegment;
    float Speed = 0.0f;
    float AimTime = 0.0f;  ///< Seconds of straight flight left.

    bool CanChangeTarget() const override { return false; }

protected:
    void UpdatePosition(float time) override;
};

}
