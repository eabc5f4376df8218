/*
 * Flies a projectile outwards at its launch velocity, then steers it back to the unit that holds
 * its weapon and ends it on arrival. DoInit copies the lifetime and speed of the launch, so it has
 * to run after those are set. UpdateLifetime does nothing here, so LifeTime does not run down and
 * the base Update goes on calling UpdatePosition, where a separate countdown chooses between the
 * way out and the way back.
 */
#include "battle/units/projectiles/BoomerangProjectile.h"

#include "battle/runtime/core/ProfMarkers.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/IProjectileWeapon.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

constexpr float SqrCatchMargin = 0.01f;

}

DESCRIBE(BoomerangProjectile, DirectProjectile) {}

DESCRIBE(BoomerangProjectile::BoomerangInit, IDirectProjectileInit) {
    FIELD(Inertia);
    FIELD(DistanceToTake);
}

void BoomerangProjectile::BoomerangInit::Apply(DirectProjectile& projectile, const ProjectileInitContext&) {
    if (auto* boomerang = Cast<BoomerangProjectile>(&projectile)) {
        boomerang->DoInit(Inertia, DistanceToTake);
    }
}

void BoomerangProjectile::DoInit(float inertia, float distanceToTake) {
    _flyLifetime = LifeTime;
    _maxSpeed = GetSpeed();
    _smoothTime = inertia;
    _sqrDistanceToTake = distanceToTake * distanceToTake;
}

void BoomerangProjectile::UpdatePosition(float time) {
    const auto scope = Prof::Start(ProfMarkersProjectile::BoomerangUpdatePosition);
    if (_flyLifetime > 0.0f) {
        _flyLifetime -= time;
        if (_flyLifetime <= 0.0f) {
            HittedUnits.Clear();
        }
        DirectProjectile::UpdatePosition(time);
    } else if (const Handle<Unit> thrower = Weapon ? Weapon->GetUnit() : nullptr) {
        FlyBack(thrower->Transform->Position - Position(), time);
    }
}

void BoomerangProjectile::FlyBack(Vector2 toThrower, float time) {
    const Vector2 desired = toThrower.Normalized() * _maxSpeed;
    const Vector2 smoothed =
        Vector2::SmoothDamp(GetVelocity(), desired, _currentAcceleration, _smoothTime, Math::Infinity, time);
    const float sqrDistance = toThrower.SqrMagnitude();
    const bool isNear = sqrDistance <= _sqrDistanceToTake || sqrDistance <= (desired * time).SqrMagnitude();
    Velocity = Vector3(isNear ? desired : smoothed);
    // Squares are compared to save a root. At speed 10 and a step of 0.02 s the move is 0.2,
    // squared 0.04, so with the margin it is caught once the squared distance is below 0.05, about
    // 0.22 away.
    if ((Velocity * time).SqrMagnitude() > sqrDistance - SqrCatchMargin) {
        Destroy();
    } else {
        DirectProjectile::UpdatePosition(time);
    }
}

}
