/*
 * Moves projectiles along a spline of three knots. A launch option's Apply calls DoInit, which
 * draws random sizes and hands two relative knots to BuildSpline; from then on UpdatePosition
 * places the projectile by the share of its LifeTime used up. Position and LifeTime, and for the
 * missile also the velocity, must be set before DoInit, because the curve is built once from their
 * values at that moment.
 */
#include "battle/units/projectiles/TrajectoryProjectiles.h"

#include "battle/units/weapons/IProjectileWeapon.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(CatmullRomSpline2D::Parametrization, Uniform, Centripetal, Chordal);

DESCRIBE(MissilesTrajectoryProjectile, DirectProjectile) {}

DESCRIBE(MissilesTrajectoryProjectile::MissilesTrajectory, IDirectProjectileInit) {
    FIELD(Parametrization);
    FIELD(Side);
}

DESCRIBE(TrajectoryProjectile, DirectProjectile) {
    FIELD(OrientByTrajectory);
}

DESCRIBE(TrajectoryProjectile::Trajectory, IDirectProjectileInit) {
    FIELD(Parametrization);
    FIELD(Up);
    FIELD(Side);
    FIELD(Down);
    FIELD(OrientByTrajectory);
}

void SplineProjectile::BuildSpline(SplineParametrization parametrization, Vector2 middle, Vector2 end) {
    const Vector2 start = Position();
    if (middle.IsNear(Vector2::Zero) || end.IsNear(middle)) {
        // The other kinds divide by the distances between the knots.
        parametrization = SplineParametrization::Uniform;
    }
    // UpdatePosition measures progress against this, so it must be stored before the call below
    // that puts the projectile on the first knot.
    _totalLife = LifeTime;
    _spline.SetParametrization(parametrization);
    _spline.Knots = {start, start + middle, start + end};
    _spline.InitSegments(false);
    UpdatePosition(0.0f);
}

float SplineProjectile::DrawSide(const MinMax& side) {
    const bool isNegative = Random::Value() < 0.5f;
    const float size = side.GetRandom();
    return isNegative ? -size : size;
}

void SplineProjectile::UpdatePosition(float time) {
    if (_spline.Knots.empty()) {
        DirectProjectile::UpdatePosition(time);
        return;
    }
    // Goes from 0 to 1 as LifeTime falls: with a total of 2 and 0.5 left it is 0.75. The time
    // argument plays no part on a curve.
    const float progress = Math::InverseLerp(_totalLife, 0.0f, LifeTime);
    MoveTo(_spline.SamplePosition(progress));
    if (FacesAlongSpline()) {
        SetRightDirection(_spline.SampleGradient(progress).Normalized());
    }
}

void MissilesTrajectoryProjectile::MissilesTrajectory::Apply(DirectProjectile& projectile,
                                                             const ProjectileInitContext&) {
    if (auto* missile = Cast<MissilesTrajectoryProjectile>(&projectile)) {
        missile->DoInit(Parametrization, Side);
    }
}

void MissilesTrajectoryProjectile::DoInit(SplineParametrization parametrization, const MinMax& side) {
    const Vector2 travel = GetVelocity() * LifeTime;
    // The bulge shrinks with the distance: a side of 2 on a shot that travels 5 with a range of 10
    // gives 1. Without a positive range the divisor is 1.
    const float range = Weapon && Weapon->GetRange() > 0.0f ? Weapon->GetRange() : 1.0f;
    const float bulge = DrawSide(side) * travel.Magnitude() / range;
    BuildSpline(parametrization, travel / 2.0f + GetVelocity().Normalized().Perpendicular() * bulge, travel);
}

void TrajectoryProjectile::Trajectory::Apply(DirectProjectile& projectile, const ProjectileInitContext&) {
    if (auto* thrown = Cast<TrajectoryProjectile>(&projectile)) {
        thrown->DoInit(Parametrization, Up, Side, Down, OrientByTrajectory);
    }
}

void TrajectoryProjectile::DoInit(SplineParametrization parametrization, const MinMax& up, const MinMax& side,
                                  const MinMax& down, bool orientByTrajectory) {
    // The option can switch this on but not off. It is set before BuildSpline, which already reads
    // it through FacesAlongSpline.
    OrientByTrajectory = OrientByTrajectory || orientByTrajectory;
    const float sideways = DrawSide(side);
    const float top = up.GetRandom();
    const float landing = down.GetRandom();
    // A sideways draw of 3 puts the top 3 aside and the landing 6 aside.
    BuildSpline(parametrization, {sideways, top}, {2.0f * sideways, landing});
}

}
