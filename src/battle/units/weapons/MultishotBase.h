#pragma once

#include "battle/units/weapons/IWeaponFindTarget.h"

namespace game {

class IExecutorContext;

/// What the middle of a fan points along.
enum class OriginDirection {
    Angle,
    Rangom,
    LastDamage,  ///< The velocity of the last hit on the executor's owner.
    FromHero,
    ToHero,
};

/// The order in which the shots of a fan are spread.
enum class ProjectileDistributionType { PingPong, Clockwise, CounterClockwise, Random };

/// The degrees by which a shot strays from the middle of a fan that wide, whose width is divided into that many steps.
/// A fan of no width sends every shot in a random direction.
float AngleFromShootIndex(ProjectileDistributionType distribution, float dispersionAngle, int steps, int shotIndex);

/// A fan of points to shoot at.
class MultishotBase : public virtual Object {
public:
    OriginDirection Direction = OriginDirection::Angle;
    float Angle = 0.0f;  ///< Degrees, as is the dispersion.
    ProjectileDistributionType DistributionType = ProjectileDistributionType::PingPong;
    float DispersionAngle = 0.0f;
    int ProjectilesCount = 1;

    MultishotBase() = default;
    MultishotBase(OriginDirection direction, float angle, ProjectileDistributionType distributionType,
                  float dispersionAngle, int projectilesCount);

    /// How far the points lie from the attack point.
    virtual float GetRange() const = 0;

    /// The context may be null, except for the direction LastDamage.
    std::vector<IWeaponFindTarget::Target> GetTargets(Vector2 attackPoint, const IExecutorContext* context) const;

protected:
    void AppendTargets(std::vector<IWeaponFindTarget::Target>& targets, Vector2 attackPoint,
                       const IExecutorContext* context) const;

private:
    Vector2 RotateDirection(int shotIndex, Vector2 direction) const;
    Vector2 BaseDirection(Vector2 attackPoint, const IExecutorContext* context) const;
};

}
