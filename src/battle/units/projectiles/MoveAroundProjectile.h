#pragma once

#include "battle/units/projectiles/DirectProjectile.h"

namespace engine {

class Sprite;
class SpriteRenderer;

}

namespace game {

class IValueGetter;
class SpriteLineSegment;

/// Circles its owner at the weapon's range: it swings out at the start, and in at the end.
class MoveAroundProjectile : public DirectProjectile {
public:
    /// Its launch option.
    class MoveAround final : public IDirectProjectileInit {
    public:
        Ref<IValueGetter> OrbitSpeed;  ///< Degrees a second, counter-clockwise; 180 by default.
        Ref<IValueGetter> AppearTime;  ///< 0.3 seconds by default, as is the next.
        Ref<IValueGetter> DisappearTime;

        MoveAround();
        void Apply(DirectProjectile& projectile, const ProjectileInitContext& context) override;
    };

    /// From the owner to the projectile.
    Vector2 CurrentDirection() const { return _currentDirection; }
    bool CanChangeTarget() const override { return false; }
    bool IsDestroyWhenHitWall() const override { return false; }

protected:
    void UpdatePosition(float time) override;

private:
    float Radius() const;

    float _orbitSpeed = 0.0f;
    float _appearTime = 0.0f;
    float _disappearTime = 0.0f;  ///< The moment at which it begins to swing in.
    float _distanceToUnit = 0.0f;
    float _totalLifeTime = 0.0f;
    Vector2 _currentDirection = Vector2::Right;
    float _currentTime = 0.0f;
};

/// An orbiting projectile with a line drawn from its owner.
class MoveAroundLineSegmentProjectile final : public MoveAroundProjectile {
public:
    Handle<SpriteLineSegment> LineSegment;

protected:
    void UpdatePosition(float time) override;
};

/// Shows the sprite that best suits where an orbiting projectile stands on its circle.
class RotateMoveAroundProjectile final : public Component {
public:
    struct DirectionSprite {
        Vector2 Direction;
        Ref<engine::Sprite> Sprite;
    };

    Handle<engine::SpriteRenderer> SpriteRenderer;
    std::vector<DirectionSprite> Sequence;
    Handle<MoveAroundProjectile> Projectile;

private:
    void EachFixedStep() override;
};

}
