/*
 * Lays out a fan of target points around an attack point. AppendTargets takes the base direction
 * once, so that all shots share it even when it is random, then turns it by a separate angle for
 * each shot and stretches it to the derived class's GetRange. The resulting targets name no unit.
 * The angle calculation is a free function because NearestEnemyMultishot uses it without being a
 * MultishotBase.
 */
#include "battle/units/weapons/MultishotBase.h"

#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "engine/math/Random.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

Vector2 LastDamageDirection(const IExecutorContext* context) {
    // A missing owner counts like a missing context: it is logged, and the caller still gets a
    // direction to shoot in.
    if (!context || !context->Owner()) {
        Log::Error("Direction.LastDamage reqire context. Now only can run using LaunchProjectile Executor");
        return Random::OnUnitCircle();
    }
    const Vector2 velocity = context->Owner()->Health->LastDamage.Velocity;
    // A hit with next to no velocity has no direction to normalize, so a random one stands in.
    return velocity.IsNear(Vector2::Zero) ? Random::OnUnitCircle() : velocity.Normalized();
}

// Needs an active battle with a hero.
Vector2 DirectionToHero(Vector2 from) {
    return (Battle::Active->Hero->Transform->Position - from).Normalized();
}

}

DESCRIBE_ENUM(OriginDirection, Angle, Rangom, LastDamage, FromHero, ToHero);
DESCRIBE_ENUM(ProjectileDistributionType, PingPong, Clockwise, CounterClockwise, Random);

DESCRIBE(MultishotBase) {
    FIELD(Direction);
    FIELD(Angle);
    FIELD(DistributionType);
    FIELD(DispersionAngle);
    FIELD(ProjectilesCount);
}

float AngleFromShootIndex(ProjectileDistributionType distribution, float dispersionAngle, int steps, int shotIndex) {
    if (dispersionAngle == 0.0f) {
        return Random::Range(0.0f, 360.0f);
    }
    // The steps must not be 0. Both callers ask only from inside the loop over their shots, where
    // there is at least one step.
    const float step = dispersionAngle / static_cast<float>(steps);
    const float half = dispersionAngle / 2.0f;
    // Pairs the shots up: indices 1 and 2 give 1, 3 and 4 give 2. With 60 degrees in 3 steps,
    // PingPong sends shots 0, 1 and 2 to 0, 20 and -20 degrees.
    const int stepsFromMiddle = (shotIndex + 1) / 2;
    switch (distribution) {
    case ProjectileDistributionType::PingPong:
        return step * static_cast<float>(shotIndex % 2 != 0 ? stepsFromMiddle : -stepsFromMiddle);
    case ProjectileDistributionType::Clockwise:
        // Starts at one edge of the fan. With 360 degrees in 4 steps, shots 0 to 3 go to -180,
        // -90, 0 and 90. The other edge would be index 4, which in a full circle is the same
        // heading as the first shot.
        return step * static_cast<float>(shotIndex) - half;
    case ProjectileDistributionType::CounterClockwise:
        return half - step * static_cast<float>(shotIndex);
    case ProjectileDistributionType::Random:
        return Random::Range(-half, half);
    }
    // Reached only with a value outside the enum.
    return 0.0f;
}

MultishotBase::MultishotBase(OriginDirection direction, float angle, ProjectileDistributionType distributionType,
                             float dispersionAngle, int projectilesCount)
    : Direction(direction),
      Angle(angle),
      DistributionType(distributionType),
      DispersionAngle(dispersionAngle),
      ProjectilesCount(projectilesCount) {}

std::vector<IWeaponFindTarget::Target> MultishotBase::GetTargets(Vector2 attackPoint,
                                                                 const IExecutorContext* context) const {
    std::vector<IWeaponFindTarget::Target> targets;
    AppendTargets(targets, attackPoint, context);
    return targets;
}

void MultishotBase::AppendTargets(std::vector<IWeaponFindTarget::Target>& targets, Vector2 attackPoint,
                                  const IExecutorContext* context) const {
    const Vector2 direction = BaseDirection(attackPoint, context);
    for (int i = 0; i < ProjectilesCount; ++i) {
        targets.push_back({.Point = attackPoint + RotateDirection(i, direction) * GetRange()});
    }
}

Vector2 MultishotBase::RotateDirection(int shotIndex, Vector2 direction) const {
    // The whole number of shots serves as the number of steps, and the indices start at 0.
    return direction.Rotated(AngleFromShootIndex(DistributionType, DispersionAngle, ProjectilesCount, shotIndex));
}

Vector2 MultishotBase::BaseDirection(Vector2 attackPoint, const IExecutorContext* context) const {
    switch (Direction) {
    case OriginDirection::Angle:
        return Vector2::FromHeading(Angle);
    case OriginDirection::Rangom:
        return Random::OnUnitCircle();
    case OriginDirection::LastDamage:
        return LastDamageDirection(context);
    case OriginDirection::FromHero:
        // Points away from the hero as seen from the attack point, not from the weapon's owner.
        return -DirectionToHero(attackPoint);
    case OriginDirection::ToHero:
        return DirectionToHero(attackPoint);
    }
    return Vector2::Right;
}

}
