/*
 * Moves a projectile in a circle round its owner, with a radius that grows, holds and shrinks over
 * its lifetime. The launch option copies speed, times and range into the projectile, and
 * UpdatePosition then advances the clock, turns the direction and places the projectile at the
 * current radius. The line variant runs that step first and then stretches its line to the new
 * position, while the sprite chooser only reads the direction.
 */
#include "battle/units/projectiles/MoveAroundProjectile.h"

#include "battle/behaviours/vocabulary/ValueGetters.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/projectiles/DirectProjectileHitOptions.h"
#include "battle/units/projectiles/ProjectileInitContext.h"
#include "battle/units/unit/Unit.h"
#include "core/components/layout/SpriteLineSegment.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

DESCRIBE(MoveAroundProjectile, DirectProjectile) {}

DESCRIBE(MoveAroundProjectile::MoveAround, IDirectProjectileInit) {
    FIELD(OrbitSpeed);
    FIELD(AppearTime);
    FIELD(DisappearTime);
}

DESCRIBE(MoveAroundLineSegmentProjectile, MoveAroundProjectile) {
    FIELD(LineSegment);
}

DESCRIBE(RotateMoveAroundProjectile::DirectionSprite) {
    FIELD(Direction);
    FIELD(Sprite);
}

DESCRIBE(RotateMoveAroundProjectile, Component) {
    FIELD(SpriteRenderer);
    FIELD(Sequence);
    FIELD(Projectile);
}

MoveAroundProjectile::MoveAround::MoveAround()
    : OrbitSpeed(New<ValueGetters::Value>(180.0f)),
      AppearTime(New<ValueGetters::Value>(0.3f)),
      DisappearTime(New<ValueGetters::Value>(0.3f)) {}

void MoveAroundProjectile::MoveAround::Apply(DirectProjectile& projectile, const ProjectileInitContext& context) {
    auto* orbiter = Cast<MoveAroundProjectile>(&projectile);
    if (!orbiter) {
        return;
    }
    if (context.Owner) {
        // Starts at the centre of the circle, from which the radius grows during the appear time.
        orbiter->MoveTo(context.Owner->Transform->Position);
    }
    // The lifetime must be final by now, since the start of the swing-in is derived from it.
    const float lifetime = orbiter->LifeTime;
    orbiter->_orbitSpeed = OrbitSpeed->Get();
    orbiter->_appearTime = AppearTime->Get();
    orbiter->_distanceToUnit = context.GetRange();
    orbiter->_totalLifeTime = lifetime;
    // A lifetime of 5 with 0.3 to disappear starts the swing-in at 4.7. A short lifetime of 0.5
    // with 0.3 to appear leaves only 0.2 for it, so it starts at 0.3, just as the swing-out ends.
    orbiter->_disappearTime = lifetime - std::min(DisappearTime->Get(), lifetime - orbiter->_appearTime);
    orbiter->_currentDirection = (context.TargetPoint - context.AttackPoint).Normalized();
    if (orbiter->Collider) {
        orbiter->Collider->SetIsTrigger(true);
    }
    InteractWithObstacles::Apply(*orbiter, false);
}

void MoveAroundProjectile::UpdatePosition(float time) {
    // The owner is the centre of the circle, so this check has to come before its position is
    // read.
    if (!IsOwnerAlive()) {
        Destroy();
        return;
    }
    _currentTime += time;
    _currentDirection = _currentDirection.Rotated(_orbitSpeed * time);
    MoveTo(OwnerUnit->Transform->Position + _currentDirection * Radius());
    if (OrientToDirection) {
        // A right angle to the radius points the projectile along its circle, not away from the
        // owner.
        SetRightDirection(_currentDirection.Perpendicular());
    }
}

// For a range of 4, an appear time of 0.3, a swing-in from 4.7 and a lifetime of 5, the radius is
// 2 at 0.15, 4 at 2 and 2 again at 4.85. An appear time of 0 gives the full radius at once and
// never reaches the division.
float MoveAroundProjectile::Radius() const {
    if (_currentTime >= _disappearTime) {
        return _distanceToUnit * (1.0f - Math::InverseLerp(_disappearTime, _totalLifeTime, _currentTime));
    }
    return _currentTime >= _appearTime ? _distanceToUnit : _distanceToUnit * _currentTime / _appearTime;
}

void MoveAroundLineSegmentProjectile::UpdatePosition(float time) {
    MoveAroundProjectile::UpdatePosition(time);
    // The base step ends the projectile when its owner is not alive, so the owner may be gone
    // here.
    if (OwnerUnit) {
        LineSegment->SetPosition(OwnerUnit->Transform->Position, Position());
    }
}

void RotateMoveAroundProjectile::EachFixedStep() {
    if (Sequence.empty() || !SpriteRenderer || !Projectile) {
        return;
    }
    const auto agreement = [this](const DirectionSprite& entry) {
        // The largest dot product marks the smallest angle. Normalizing keeps a long Direction
        // from winning by its length: for a current direction of (0.8, 0.6), right scores 0.8 and
        // beats up with 0.6.
        return Vector2::Dot(entry.Direction.Normalized(), Projectile->CurrentDirection());
    };
    SpriteRenderer->Sprite = CollectionExtensions::MaxBy(Sequence, agreement).Sprite;
}

}
