/*
 * Moves a character along Path by a fixed distance per physics step and keeps its facing and
 * animation in line with that. MoveTo and SetPath fill the path and raise the moving flag;
 * EachFixedStep spends the distance, and at the end of the path it stops and applies the arrival
 * facing. EachFrame reads the same flag to choose the animation state. Stop empties the path and
 * zeroes Direction, so whatever needs the last direction has to run before it.
 */
#include "modes/virus_lab/navigation/VirusLabWalker.h"

#include "battle/runtime/hero/Hero.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "modes/virus_lab/navigation/VirusLabNavMap.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

#include <cmath>

namespace game {

DESCRIBE(VirusLabWalker, Component) {
    FIELD(Speed);
    FIELD(View).Optional();
    FIELD(InvertFacing);
    FIELD(Animator).Optional();
    FIELD(MoveState);
    FIELD(IdleState);
}

// The arrival facing is stored first, for EachFixedStep to apply when the path ends. Without a
// path the jump is the arrival, so the facing is applied at once. A facing saved earlier is
// dropped so that a later RestoreFacing cannot undo the new one.
void VirusLabWalker::MoveTo(Vector2 position, VirusLabFaceDirection facing, Vector2 lookAt) {
    ArriveFacing = facing;
    ArriveLookAt = lookAt;
    HasSavedFacing = false;
    if (!TrySetPath(position)) {
        Teleport(position);
        ApplyFacing(facing, lookAt);
    }
}

bool VirusLabWalker::TrySetPath(Vector2 position) {
    const Ref<VirusLabBattle> battle = VirusLabBattle::Active;
    if (!battle || !battle->NavMap) {
        Path.clear();
        return false;
    }
    // A failed search leaves Path empty, so a walk already under way ends at the next fixed step
    // unless the caller stops it sooner.
    if (!battle->NavMap->TryGetPath(Position(), position, Path)) {
        return false;
    }
    PathIndex = 0;
    SetMoving(true);
    return true;
}

void VirusLabWalker::SetPath(const std::vector<Vector2>& path) {
    // Resets what an earlier MoveTo asked for; otherwise its turn would be made at the end of this
    // path.
    ArriveFacing = VirusLabFaceDirection::Keep;
    HasSavedFacing = false;
    Path = path;
    PathIndex = 0;
    SetMoving(true);
}

void VirusLabWalker::Stop() {
    Path.clear();
    PathIndex = 0;
    Direction = Vector2::Zero;
    SetMoving(false);
}

void VirusLabWalker::Teleport(Vector2 position) {
    Stop();
    GetTransform().SetPosition({position.X, position.Y, 0.0f});
}

void VirusLabWalker::SetMoving(bool value) {
    if (_isMoving == value) {
        return;
    }
    _isMoving = value;
    OnMovingChanged();
}

void VirusLabWalker::ApplyFacing(VirusLabFaceDirection facing, Vector2 lookAt) {
    // Keep returns before the saved facing is dropped, so RestoreFacing still works after it.
    if (facing == VirusLabFaceDirection::Keep) {
        return;
    }
    HasSavedFacing = false;
    switch (facing) {
    case VirusLabFaceDirection::Hero: {
        const Ref<VirusLabBattle> battle = VirusLabBattle::Active;
        if (battle && battle->Hero) {
            FaceTo(battle->Hero->Transform->Position);
        }
        break;
    }
    case VirusLabFaceDirection::Tag:
        FaceTo(lookAt);
        break;
    case VirusLabFaceDirection::Left:
        Face(-1.0f);
        break;
    case VirusLabFaceDirection::Right:
        Face(1.0f);
        break;
    case VirusLabFaceDirection::Keep:
        break;
    }
}

void VirusLabWalker::FaceTo(Vector2 position) {
    Face(position.X - Position().X);
}

// Takes either a unit direction or a plain x distance, since the sign alone picks the side. Nearly
// vertical movement stays under the threshold and keeps the current side. With InvertFacing set,
// walking right gives a negative scale: an x scale of 1 becomes -1.
void VirusLabWalker::Face(float directionX) {
    if (std::abs(directionX) < FlipThreshold || !View) {
        return;
    }
    const bool facesRight = directionX > 0.0f;
    const bool positive = facesRight != InvertFacing;
    Vector3 scale = View->LocalScale();
    scale.X = positive ? std::abs(scale.X) : -std::abs(scale.X);
    View->SetLocalScale(scale);
}

void VirusLabWalker::SaveFacing() {
    if (!View) {
        return;
    }
    // Saves the sign of the scale, not the side faced, so restoring needs no regard for
    // InvertFacing.
    SavedFacing = View->LocalScale().X >= 0.0f ? 1.0f : -1.0f;
    HasSavedFacing = true;
}

void VirusLabWalker::RestoreFacing() {
    if (!HasSavedFacing || !View) {
        return;
    }
    HasSavedFacing = false;
    Vector3 scale = View->LocalScale();
    scale.X = std::abs(scale.X) * SavedFacing;
    View->SetLocalScale(scale);
}

void VirusLabWalker::RefreshView() {
    Face(Direction.X);
}

Vector2 VirusLabWalker::Position() const {
    return GetTransform().Position2D();
}

void VirusLabWalker::EachFixedStep() {
    if (!_isMoving) {
        return;
    }
    Walk(Speed * engine::Time::FixedStep);
    // Has to come before Stop, which zeroes Direction.
    Face(Direction.X);
    if (PathIndex >= static_cast<int>(Path.size())) {
        Stop();
        ApplyFacing(ArriveFacing, ArriveLookAt);
    }
}

// Distance left over at a waypoint is carried into the next leg, so corners cost no speed. With a
// step of 0.22, a waypoint 0.1 away and the next 0.3 beyond it, the character ends 0.12 past the
// first.
void VirusLabWalker::Walk(float step) {
    Vector2 position = Position();
    while (step > 0.0f && PathIndex < static_cast<int>(Path.size())) {
        const Vector2 waypoint = Path[static_cast<size_t>(PathIndex)];
        const Vector2 offset = waypoint - position;
        const float length = offset.Magnitude();
        // A waypoint at the current position would divide by zero; it keeps the old direction and
        // is consumed below, as any step covers a length of 0.
        if (length > 0.0f) {
            Direction = offset / length;
        }
        if (step >= length) {
            position = waypoint;
            ++PathIndex;
            step -= length;
            continue;
        }
        position += Direction * step;
        break;
    }
    GetTransform().SetPosition({position.X, position.Y, 0.0f});
}

// A stop shorter than IdleDelay, such as the one between two route legs, does not flash the idle
// state, because the timer is refilled while moving and has to run out first.
void VirusLabWalker::EachFrame() {
    if (!Animator || !Animator->IsActiveAndEnabled()) {
        return;
    }
    if (_isMoving) {
        IdleTimeLeft = IdleDelay;
        PlayState(MoveState);
        return;
    }
    if (IdleTimeLeft > 0.0f) {
        IdleTimeLeft -= engine::Time::Delta();
    }
    if (IdleTimeLeft <= 0.0f) {
        PlayState(IdleState);
    }
}

void VirusLabWalker::PlayState(const std::string& state) {
    if (!Animator->CurrentState(0).IsName(state)) {
        Animator->Play(state, 0);
    }
}

}
