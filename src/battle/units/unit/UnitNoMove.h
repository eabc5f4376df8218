#pragma once

#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "battle/units/unit/IUnitMove.h"
#include "core/interfaces/IInitializable.h"
#include "core/math/QuaternionCriticalDamper.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class WeaponController;

/// The movement of a unit that stands still. Listed among a unit's components, it installs a copy of itself.
class UnitNoMove final : public IUnitMove, public IUnitComponentCreator, public IInitializable {
public:
    float Knockback = 0.0f;
    /// The effects that count as applying to the unit. None of them moves it.
    std::vector<AddedVelocityType> AllowAddVeloctiy;
    bool FaceToTarget = false;  ///< Turns the view towards its weapon's target, and triggers "Attack" as it fires.

    Ref<IUpdatable> Create(Unit& unit) override;
    void Init() override;

    Vector2 Velocity() const override { return {}; }
    void Update(float time) override;
    bool CanAddVelocity(AddedVelocityType type) const override;
    void SetFacingDirection(Vector2 direction) override { _moveDirection = direction; }
    Vector2 MoveDirection() const override { return _moveDirection; }
    void SetMoveDirection(Vector2 direction) { _moveDirection = direction; }
    float FacingDirection() const override { return 1.0f; }
    bool CalcFacingDirectionFromMovement() const override { return _calcFacingDirectionFromMovement; }
    void SetCalcFacingDirectionFromMovement(bool calculate) override { _calcFacingDirectionFromMovement = calculate; }
    float AvoidObstaclesRadius() const override { return _avoidObstaclesRadius; }
    void SetAvoidObstaclesRadius(float radius) override { _avoidObstaclesRadius = radius; }
    float KnockbackMultiplayer() const override { return Knockback; }
    void SetKnockbackMultiplayer(float multiplier) override {}

    /// Turns the view at once.
    void SetRotation(Quaternion rotation);

private:
    static constexpr float TurnTime = 0.15f;

    Handle<Transform> ViewRoot() const;
    void HandleStartAttack();

    Handle<Unit> _unit;
    Handle<WeaponController> _weaponController;
    Utils::Math::QuaternionCriticalDamper _damper{TurnTime};
    Vector2 _moveDirection = Vector2::Right;
    bool _calcFacingDirectionFromMovement = false;
    float _avoidObstaclesRadius = 0.0f;
};

}
