#pragma once

#include "battle/units/projectiles/DirectProjectile.h"
#include "core/components/CatmullRomSpline.h"
#include "core/math/MinMax.h"

namespace game {

/// A projectile that runs along a curve of three knots within its lifetime. Without its launch option it has no
/// curve, and flies straight.
class SplineProjectile : public DirectProjectile {
public:
    using SplineParametrization = CatmullRomSpline2D::Parametrization;

    bool CanChangeTarget() const override { return false; }

protected:
    /// The two knots are relative to where it stands.
    void BuildSpline(SplineParametrization parametrization, Vector2 middle, Vector2 end);
    /// Draws the sign first, then the size.
    static float DrawSide(const MinMax& side);
    virtual bool FacesAlongSpline() const = 0;
    void UpdatePosition(float time) override;

private:
    CatmullRomSpline2D _spline;
    float _totalLife = 0.0f;
};

/// Swerves to a random side on its way to where a straight shot would end.
class MissilesTrajectoryProjectile final : public SplineProjectile {
public:
    /// Its launch option.
    class MissilesTrajectory final : public IDirectProjectileInit {
    public:
        SplineParametrization Parametrization = SplineParametrization::Uniform;
        MinMax Side;  ///< The bulge of a shot over the weapon's whole range.

        void Apply(DirectProjectile& projectile, const ProjectileInitContext& context) override;
    };

    void DoInit(SplineParametrization parametrization, const MinMax& side);

protected:
    bool FacesAlongSpline() const override { return OrientToDirection; }
};

/// Arcs up and to a random side of the shooter, and lands twice as far to that side.
class TrajectoryProjectile final : public SplineProjectile {
public:
    /// Its launch option.
    class Trajectory final : public IDirectProjectileInit {
    public:
        SplineParametrization Parametrization = SplineParametrization::Uniform;
        MinMax Up;  ///< The height of the top, from the start.
        MinMax Side;
        MinMax Down;                      ///< The height of the landing, from the start.
        bool OrientByTrajectory = false;  ///< Added to the template's.

        void Apply(DirectProjectile& projectile, const ProjectileInitContext& context) override;
    };

    bool OrientByTrajectory = false;

    void DoInit(SplineParametrization parametrization, const MinMax& up, const MinMax& side, const MinMax& down,
                bool orientByTrajectory);

protected:
    bool FacesAlongSpline() const override { return OrientByTrajectory; }
};

}
