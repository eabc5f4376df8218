/*
 * Turns a unit's own walking and the pushes laid on it into one velocity per step. Update sums the
 * added velocities first, walks only if none in force forbids it, and hands the result and the
 * mass to the unit's transform. AddVelocity keeps the shared list sorted by type and lets strong
 * effects drop weak ones, so the sum can run front to back with later entries cancelling earlier
 * ones. Walking bends along arena walls when an avoidance radius is set.
 */
#include "battle/units/unit/UnitMove.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/spawning/ArenaSpawnArea.h"
#include "battle/runtime/spawning/EnemiesSpawner.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/Unit.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/math/Math.h"

#include <algorithm>

namespace game {

namespace {

/// The cosine of 60 degrees: a unit that meets a wall at a flatter angle needs no steering.
constexpr float HeadOnCosine = 0.5f;

const ArenaSpawnArea* CurrentSpawnArea() {
    const Battle* battle = Battle::Active.Get();
    if (!battle || !battle->Arena || !battle->Arena->EnemiesSpawner) {
        return nullptr;
    }
    return battle->Arena->EnemiesSpawner->SpawnArea.Get();
}

bool Overpowers(AddedVelocityType type) {
    return type == AddedVelocityType::Freeze || type == AddedVelocityType::BlackHole;
}

Ref<AddedVelocity> MakeEntry(AddedVelocityType type, Vector2 velocity, float time) {
    const auto entry = New<AddedVelocity>();
    entry->Value = velocity;
    entry->Type = type;
    entry->Time = time;
    entry->UseTime = time > 0.0f;
    entry->IgnoreMainVelocity = true;
    entry->ResetPreviousVelocities = type != AddedVelocityType::Knockback;
    entry->ApplySpeedMultiplier = type == AddedVelocityType::Charge;
    entry->IsInfiniteMass = type == AddedVelocityType::Freeze;
    return entry;
}

}

UnitMove::UnitMove(game::Unit& unit) : Unit(unit) {}

void UnitMove::Update(float time) {
    game::Unit& unit = *Unit;
    // A dead unit stops before anything else runs, so its added velocities no longer count down
    // and its mass stays as the last step left it.
    if (unit.Health->IsDead) {
        SetVelocity(Vector2::Zero);
        return;
    }

    const float multiplier = std::max(_speedMultiplayer, 0.0f);
    // This runs even for a locked unit or one without speed, because it also counts the entries'
    // times down.
    AddedSum sum = _addedVelocities.empty() ? AddedSum{} : AdvanceAddedVelocities(time, multiplier);
    if (sum.UseOwn && _speed > 0.0f && !unit.MovementLocker.IsLocked()) {
        sum.Velocity += Walk(multiplier * _speed);
    }
    SetVelocity(sum.Velocity);

    if (sum.InfiniteMass) {
        unit.Transform->SetInfiniteMass();
    } else {
        unit.Transform->ResetMass();
    }
}

UnitMove::AddedSum UnitMove::AdvanceAddedVelocities(float time, float multiplier) {
    AddedSum sum;
    for (const Ref<AddedVelocity>& entry : _addedVelocities) {
        // A resetting entry wipes UseOwn and InfiniteMass along with the velocity, so nothing that
        // earlier entries asked for survives it.
        if (entry->ResetPreviousVelocities) {
            sum = {};
        }
        sum.InfiniteMass = sum.InfiniteMass || entry->IsInfiniteMass;
        sum.Velocity += entry->Value * (entry->ApplySpeedMultiplier ? multiplier : 1.0f);
        sum.UseOwn = sum.UseOwn && !entry->IgnoreMainVelocity;
        if (entry->UseTime) {
            entry->Time -= time;
        }
    }
    // An entry with exactly 0 left stays, and it still counts in the step that ends it: 0.5
    // seconds in steps of 0.25 leave 0.25, 0 and -0.25, so it acts in three steps.
    std::erase_if(_addedVelocities, [](const auto& entry) { return entry->UseTime && entry->Time < 0.0f; });
    return sum;
}

Vector2 UnitMove::Walk(float speed) {
    const Vector2 direction = _avoidObstaclesRadius > 0.0f ? AvoidWalls() : _moveDirection;
    if (_calcFacingDirectionFromMovement && speed > 0.0f && direction != Vector2::Zero) {
        UnitMove::SetFacingDirection(direction);
    }
    return direction * speed;
}

Vector2 UnitMove::AvoidWalls() {
    const ArenaSpawnArea* area = CurrentSpawnArea();
    if (!area) {
        return _moveDirection;
    }
    const UnitTransform& body = *Unit->Transform;
    const float reach = _avoidObstaclesRadius + body.ColliderSize;
    const Vector3 sample = area->Sample(body.Position + body.ColliderOffset, reach);
    const float distance = sample.Z;

    if (distance > 0.0f && distance < reach) {
        const Vector2 toWall = -sample.XY() / distance;
        // With toWall at (1, 0), a direction of (0.8, 0.6) gives 0.8 and is steered, while (0.28,
        // 0.96) gives 0.28 and goes on unchanged.
        if (Vector2::Dot(_moveDirection, toWall) > HeadOnCosine) {
            // The side is chosen once and held until the unit turns away or gets clear; choosing
            // it anew in each step could make it flip back and forth.
            if (_avoidObstaclesDirection == 0.0f) {
                _avoidObstaclesDirection = Math::Sign(Vector2::Cross(toWall, _moveDirection));
            }
            return toWall.Perpendicular() * _avoidObstaclesDirection;
        }
    }
    _avoidObstaclesDirection = 0.0f;
    return _moveDirection;
}

void UnitMove::SetVelocity(Vector2 velocity) {
    const bool moving = velocity != Vector2::Zero;
    // Listeners run before _velocity is stored: in a handler IsMoving is already new, while
    // Velocity still holds the previous value.
    if (moving != _isMoving) {
        _isMoving = moving;
        OnMoveStatusChanged(moving);
    }
    _velocity = velocity;
    Unit->Transform->SetVelocity(velocity);
}

void UnitMove::IgnoreVelocity(AddedVelocityType type) {
    _ignoreVelocityTypes.push_back(type);
}

bool UnitMove::CanAddVelocity(AddedVelocityType type) const {
    if (CollectionExtensions::Contains(_ignoreVelocityTypes, type)) {
        return false;
    }
    // The list is sorted, so its last entry has the highest type. A Charge, Freeze or BlackHole
    // there keeps these two out.
    if (type == AddedVelocityType::Knockback || type == AddedVelocityType::Charge) {
        return _addedVelocities.empty() || _addedVelocities.back()->Type == AddedVelocityType::Knockback;
    }
    return Overpowers(type);
}

// Returns the stored entry, which RemoveAddedVelocity needs, or null if it was refused. A time of
// 0 or less gives an entry without a countdown, which stays until it is removed, cleared or
// dropped for an overpowering type.
Ref<AddedVelocity> UnitMove::AddVelocity(AddedVelocityType type, Vector2 velocity, float time) {
    if (!CanAddVelocity(type)) {
        return {};
    }
    if (type == AddedVelocityType::Knockback) {
        if (_knockbackMultiplayer <= 0.0f) {
            return {};
        }
        velocity *= _knockbackMultiplayer;
    }
    if (Overpowers(type)) {
        std::erase_if(_addedVelocities, [](const auto& entry) { return !Overpowers(entry->Type); });
    }
    const auto place = std::ranges::find_if(_addedVelocities, [type](const auto& entry) { return entry->Type > type; });
    return *_addedVelocities.insert(place, MakeEntry(type, velocity, time));
}

void UnitMove::RemoveAddedVelocity(const Ref<AddedVelocity>& velocity) {
    std::erase(_addedVelocities, velocity);
}

void UnitMove::SetFacingDirection(Vector2 direction) {
    _facingDirection = direction.X > 0.0f ? 1.0f : -1.0f;
}

void UnitMove::ReturnToPool() {
    // Clearing keeps the vectors' capacity, which is what TakeRoomOf passes on.
    _ignoreVelocityTypes.clear();
    _addedVelocities.clear();
}

void UnitMove::TakeRoomOf(UnitMove& earlier) {
    // Only empty lists change hands, so that whoever still holds the earlier move sees the same in it.
    if (_addedVelocities.empty() && earlier._addedVelocities.empty()) {
        std::swap(_addedVelocities, earlier._addedVelocities);
    }
    if (_ignoreVelocityTypes.empty() && earlier._ignoreVelocityTypes.empty()) {
        std::swap(_ignoreVelocityTypes, earlier._ignoreVelocityTypes);
    }
}

}
