#pragma once

#include "battle/units/unit/AddedVelocity.h"
#include "battle/units/unit/IUnitMove.h"
#include "core/pools/PooledMemory.h"
#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/reflect/TypeInfo.h"

#include <vector>

namespace game {

class Unit;

/// The movement of every unit that walks. It lasts for one use of its unit.
///
/// The direction and the moving flag come first, on the cache line where the object starts (the flag in three starts
/// of four): the units' logic sets the one and reads the other in every step, and touches nothing else of the move.
class UnitMove : public IUnitMove, public PooledMemory<UnitMove> {
private:
    Vector2 _moveDirection;
    bool _isMoving = false;

public:
    Event<bool> OnMoveStatusChanged;  ///< With the new IsMoving.
    Handle<game::Unit> Unit;

    explicit UnitMove(game::Unit& unit);

    bool IsMoving() const override { return _isMoving; }
    float SpeedBase() const override { return _speedBase; }
    void SetSpeedBase(float speed) override { _speedBase = speed; }
    float Speed() const override { return _speed; }
    void SetSpeed(float speed) override { _speed = speed; }
    float SpeedMultiplayer() const override { return _speedMultiplayer; }
    void SetSpeedMultiplayer(float multiplier) override { _speedMultiplayer = multiplier; }
    Vector2 Velocity() const override { return _velocity; }

    void Update(float time) override;
    void IgnoreVelocity(AddedVelocityType type) override;
    bool CanAddVelocity(AddedVelocityType type) const override;
    Ref<AddedVelocity> AddVelocity(AddedVelocityType type, Vector2 velocity, float time) override;
    void RemoveAddedVelocity(const Ref<AddedVelocity>& velocity) override;
    void SetDirection(Vector2 direction) override { _moveDirection = direction; }
    void SetFacingDirection(Vector2 direction) override;
    void ReturnToPool() override;
    /// Takes over the room of the emptied lists of the move that its unit had before, so that it adds without
    /// allocating.
    void TakeRoomOf(UnitMove& earlier);

    Vector2 MoveDirection() const override { return _moveDirection; }
    float FacingDirection() const override { return _facingDirection; }
    bool CalcFacingDirectionFromMovement() const override { return _calcFacingDirectionFromMovement; }
    void SetCalcFacingDirectionFromMovement(bool calculate) override { _calcFacingDirectionFromMovement = calculate; }
    float AvoidObstaclesRadius() const override { return _avoidObstaclesRadius; }
    void SetAvoidObstaclesRadius(float radius) override { _avoidObstaclesRadius = radius; }
    float KnockbackMultiplayer() const override { return _knockbackMultiplayer; }
    void SetKnockbackMultiplayer(float multiplier) override { _knockbackMultiplayer = multiplier; }

private:
    /// What the added velocities of one step come to.
    struct AddedSum {
        Vector2 Velocity;
        bool UseOwn = true;
        bool InfiniteMass = false;
    };

    /// Counts their times down, and drops those that have run out.
    AddedSum AdvanceAddedVelocities(float time, float multiplier);
    Vector2 Walk(float speed);
    Vector2 AvoidWalls();
    void SetVelocity(Vector2 velocity);

    float _speedBase = 0.0f;
    float _speed = 0.0f;
    float _speedMultiplayer = 1.0f;
    float _avoidObstaclesRadius = 0.0f;
    float _knockbackMultiplayer = 1.0f;
    float _avoidObstaclesDirection = 0.0f;  ///< The side, 1 or -1, kept while it slides along a wall.
    Vector2 _velocity;
    float _facingDirection = 1.0f;
    bool _calcFacingDirectionFromMovement = true;
    std::vector<Ref<AddedVelocity>> _addedVelocities;  ///< By rising priority.
    std::vector<AddedVelocityType> _ignoreVelocityTypes;
};

}
