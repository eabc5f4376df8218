/*
 * Steers one enemy along its lane and then towards a base. Each update picks a target, turns it
 * into a direction, sets the facing and asks the crowd physics to move the body. The physics reads
 * speed from the unit's Move, so this mover must be installed there for its own speed to count.
 * PointIndex only grows, so an enemy pushed back does not return to earlier points.
 */
#include "modes/tower_defence/runtime/MoveAlongPath.h"

#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/Unit.h"
#include "modes/tower_defence/bases/TurrholdBase.h"
#include "modes/tower_defence/physics/TurrholdPhysics.h"
#include "modes/tower_defence/runtime/TurrholdBattle.h"

#include <algorithm>

namespace game {

MoveAlongPath::MoveAlongPath(Handle<TurrholdBattle> battle, Handle<game::Unit> unit, std::vector<Vector2> points,
                             int startIndex, const IUnitMove* copyFrom)
    : Battle(battle), Unit(unit), Points(std::move(points)), PointIndex(startIndex) {
    // With no mover to copy, the speed stays zero and the unit stands until SetSpeed is called.
    if (!copyFrom) {
        return;
    }
    _speedBase = copyFrom->SpeedBase();
    _speed = copyFrom->Speed();
    _speedMultiplayer = copyFrom->SpeedMultiplayer();
    _avoidObstaclesRadius = copyFrom->AvoidObstaclesRadius();
    _knockbackMultiplayer = copyFrom->KnockbackMultiplayer();
    _calcFacingDirectionFromMovement = copyFrom->CalcFacingDirectionFromMovement();
}

Vector2 MoveAlongPath::Velocity() const {
    return _moveDirection * _speed * std::max(_speedMultiplayer, 0.0f);
}

void MoveAlongPath::Update(float time) {
    if (!Unit || Unit->Health->IsDead) {
        _isMoving = false;
        return;
    }
    const Vector2 target = FindTarget();
    const Vector2 direction = (target - Unit->Transform->Position).Normalized();
    _moveDirection = direction;
    if (_calcFacingDirectionFromMovement) {
        Face(direction);
    }
    if (Battle && Battle->THPhysics) {
        Battle->THPhysics->MoveEnemy(*Unit, direction, time);
    }
    // Tells only whether there is somewhere to go: a unit whose movement is locked still counts as
    // moving.
    _isMoving = direction != Vector2::Zero;
}

Vector2 MoveAlongPath::FindTarget() {
    const Vector2 position = Unit->Transform->Position;
    const int count = static_cast<int>(Points.size());
    while (PointIndex >= 0 && PointIndex < count) {
        const Vector2 point = Points[static_cast<size_t>(PointIndex)];
        // Squared lengths are compared to save a root: 0.2 becomes 0.04.
        if ((point - position).SqrMagnitude() < ReachDistance * ReachDistance) {
            ++PointIndex;
            continue;
        }
        // The last point has no next one to compare with, so it must be reached, not merely
        // passed.
        if (PointIndex == count - 1) {
            break;
        }
        const Vector2 next = Points[static_cast<size_t>(PointIndex) + 1];
        // A negative product means the unit is already beyond the point in the direction of the
        // next. At (5.5, 1), with points (5, 0) and (10, 0), it is 5 * -0.5 = -2.5, so a unit
        // shoved past a point does not turn back.
        if (Vector2::Dot(next - point, point - position) < 0.0f) {
            ++PointIndex;
            continue;
        }
        break;
    }
    if (PointIndex >= 0 && PointIndex < count) {
        return Points[static_cast<size_t>(PointIndex)];
    }
    return BaseTarget();
}

Vector2 MoveAlongPath::BaseTarget() const {
    const Vector2 position = Unit->Transform->Position;
    if (!Battle) {
        // Its own position as the target leaves no distance to walk, here and when no base stands.
        return position;
    }
    const Handle<TurrholdBase> base = Battle->GetClosestAliveBase(position);
    return base ? base->Position() : position;
}

void MoveAlongPath::SetDirection(Vector2 direction) {
    _moveDirection = direction;
    if (_calcFacingDirectionFromMovement) {
        Face(direction);
    }
}

void MoveAlongPath::SetFacingDirection(Vector2 direction) {
    Face(direction);
}

void MoveAlongPath::Face(Vector2 direction) {
    // A purely vertical direction keeps the last facing, so the sprite does not flip.
    if (direction.X > 0.0f) {
        _facingDirection = 1.0f;
    } else if (direction.X < 0.0f) {
        _facingDirection = -1.0f;
    }
}

}
