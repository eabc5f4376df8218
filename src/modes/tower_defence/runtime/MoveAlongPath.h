#pragma once

#include "battle/units/unit/IUnitMove.h"

#include <vector>

namespace game {

class TurrholdBattle;
class Unit;

/// The mover of a tower-defence enemy: it walks the way points of its lane from the one it joined at, then heads for
/// the nearest base that still stands. It moves its kinematic body only through the mode's crowd physics, and ignores
/// every added velocity, so knockbacks, pulls and freezes never push it off its course.
class MoveAlongPath final : public IUnitMove {
public:
    /// How close a way point counts as reached.
    static constexpr float ReachDistance = 0.2f;

    Handle<TurrholdBattle> Battle;
    Handle<game::Unit> Unit;
    std::vector<Vector2> Points;
    int PointIndex = 0;

    /// Copies the speeds and settings of the mover it replaces, when there is one.
    MoveAlongPath(Handle<TurrholdBattle> battle, Handle<game::Unit> unit, std::vector<Vector2> points, int startIndex,
                  const IUnitMove* copyFrom);

    bool IsMoving() const override { return _isMoving; }
    float SpeedBase() const override { return _speedBase; }
    void SetSpeedBase(float speed) override { _speedBase = speed; }
    float Speed() const override { return _speed; }
    void SetSpeed(float speed) override { _speed = speed; }
    float SpeedMultiplayer() const override { return _speedMultiplayer; }
    void SetSpeedMultiplayer(float multiplier) override { _speedMultiplayer = multiplier; }
    Vector2 Velocity() const override;
    void Update(float time) override;
    void IgnoreVelocity(AddedVelocityType) override {}
    bool CanAddVelocity(AddedVelocityType) const override { return false; }
    Ref<AddedVelocity> AddVelocity(AddedVelocityType, Vector2, float) override { return {}; }
    void RemoveAddedVelocity(const Ref<AddedVelocity>&) override {}
    void SetDirection(Vector2 direction) override;
    void SetFacingDirection(Vector2 direction) override;
    void ReturnToPool() override {}
    Vector2 MoveDirection() const override { return _moveDirection; }
    float FacingDirection() const override { return _facingDirection; }
    bool CalcFacingDirectionFromMovement() const override { return _calcFacingDirectionFromMovement; }
    void SetCalcFacingDirectionFromMovement(bool calculate) override { _calcFacingDirectionFromMovement = calculate; }
    float AvoidObstaclesRadius() const override { return _avoidObstaclesRadius; }
    void SetAvoidObstaclesRadius(float radius) override { _avoidObstaclesRadius = radius; }
    float KnockbackMultiplayer() const override { return _knockbackMultiplayer; }
    void SetKnockbackMultiplayer(float multiplier) override { _knockbackMultiplayer = multiplier; }

    /// The way point being walked to after skipping those reached or passed, or the base target past the last.
    Vector2 FindTarget();

private:
    Vector2 BaseTarget() const;
    void Face(Vector2 direction);

    float _speedBase = 0.0f;
    float _speed = 0.0f;
    float _speedMultiplayer = 1.0f;
    float _avoidObstaclesRadius = 0.0f;
    float _knockbackMultiplayer = 1.0f;
    bool _calcFacingDirectionFromMovement = true;
    Vector2 _moveDirection = Vector2::Right;
    float _facingDirection = 1.0f;
    bool _isMoving = false;
};

}
