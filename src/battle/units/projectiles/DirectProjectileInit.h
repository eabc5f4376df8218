#pragma once

#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

class DirectProjectile;
class IValueGetter;
struct ProjectileInitContext;

/// The basic settings with which a flying projectile is launched.
class DirectProjectileInit final : public virtual Object {
public:
    enum class ProjectileMoveMode {
        ToDirection,           ///< At Speed, for Lifetime or else as far as the range.
        ToPointFixedSpeed,     ///< At Speed, as far as the target point.
        ToPointFixedLifetime,  ///< To the target point within Lifetime.
    };

    ProjectileMoveMode MoveMode = ProjectileMoveMode::ToDirection;
    float Speed = 0.0f;          ///< Units a second.
    Ref<IValueGetter> Lifetime;  ///< Seconds. Optional.
    bool IsTrigger = true;
    int HitCount = 1;
    float ReduceDamageByHit = 0.0f;  ///< Percent.
    bool InteractWithObstacles = false;
    bool ReflectFromWalls = false;  ///< Needs an ExtraCollider on the template.
    bool DisableKnockack = false;
    bool OrientToDirection = true;
    bool ApplyOwnerSizeMultiplier = false;

    bool IsKnockbackDisabled() const { return DisableKnockack; }
    bool ShouldShowSpeedField() const { return MoveMode != ProjectileMoveMode::ToPointFixedLifetime; }
    bool ShouldShowLifetimeField() const { return MoveMode != ProjectileMoveMode::ToPointFixedSpeed; }
    int GetHitCount() const { return HitCount; }

    /// Values are read in the current evaluation context.
    void Apply(DirectProjectile& projectile, const ProjectileInitContext& context) const;
    /// Only sizes and turns it, for a preview outside a battle.
    void ApplyFake(DirectProjectile& projectile, Vector2 direction) const;
    void CheckContent() const;

private:
    struct Flight {
        float Speed = 1.0f;
        float Lifetime = 1.0f;
    };

    Flight PlanFlight(const DirectProjectile& projectile, const ProjectileInitContext& context) const;
    void ApplyReflection(DirectProjectile& projectile) const;
};

}
