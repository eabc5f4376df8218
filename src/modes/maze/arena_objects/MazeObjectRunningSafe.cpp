#include "modes/maze/arena_objects/MazeObjectRunningSafe.h"

#include "battle/units/unit/UnitFrameAnimation.h"
#include "engine/math/Random.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "modes/maze/effects/MazeAttackEffectPlayer.h"
#include "modes/maze/navigation/MazePathfinder.h"
#include "modes/maze/objects/MazeDissolve.h"
#include "modes/maze/objects/MazeSafeRun.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"
#include "modes/maze/world/MazeArena.h"

#include <cmath>

namespace game {

DESCRIBE(MazeObjectRunningSafe, MazeObject) {
    FIELD(Loot).Optional();
    FIELD(NextPoints);
    FIELD(MoveSpeed);
    FIELD(FrameAnimation).Optional();
    FIELD(HitFxContainer).Optional();
    FIELD(RendererRoot).Optional();
    FIELD(FacingContainer).Optional();
    FIELD(DissolveTime);
    METHOD(Flip);
}

void MazeObjectRunningSafe::WhenCreated() {
    if (RendererRoot) {
        Renderers = RendererRoot->GetComponentsInChildren<engine::SpriteRenderer>(engine::Inactive::Include);
    }
    InitialWorldPosition = OwnPosition();
    NextPointsWorldPositions = MazeSafeRun::PointPositions(NextPoints);
}

void MazeObjectRunningSafe::EachFrame() {
    if (FrameAnimation) {
        FrameAnimation->Tick(Time::Delta());
    }
}

int MazeObjectRunningSafe::ComputeCurrentStep() const {
    return MazeSafeRun::RevealedSteps(SequenceCells);
}

void MazeObjectRunningSafe::Load() {
    SequenceCells = MazeSafeRun::RouteCells(InitialWorldPosition, NextPointsWorldPositions);
    const int step = ComputeCurrentStep();
    if (step < static_cast<int>(SequenceCells.size())) {
        CurrentCell = SequenceCells[step];
        GetTransform().SetPosition(Arena().CellToWorld(CurrentCell));
        return;
    }
    IsExhausted = true;
    CurrentCell = SequenceCells.back();
}

void MazeObjectRunningSafe::OnGameStarted() {
    const int step = ComputeCurrentStep();
    for (int passed = 0; passed < step; passed++) {
        if (!Maze::Component().IsCellVisited(SequenceCells[passed])) {
            SpawnLootAt(SequenceCells[passed]);
        }
    }
    if (IsExhausted) {
        RemoveFromPathBlockers();
        engine::Destroy(Handle<engine::SceneObject>(&GetSceneObject()));
    }
}

void MazeObjectRunningSafe::SpawnLootAt(Vector2Int cell) {
    if (!Loot) {
        return;
    }
    const Handle<engine::Transform> parent = GetTransform().Parent();
    Maze::Active->SpawnObject(*Loot, Arena().CellToWorld(cell), parent);
}

bool MazeObjectRunningSafe::CanInteract() const {
    return !IsMoving && !IsExhausted && ComputeCurrentStep() < static_cast<int>(SequenceCells.size());
}

void MazeObjectRunningSafe::Interact(Completion onCompleted) {
    if (!CanInteract()) {
        onCompleted(false);
        return;
    }
    IsMoving = true;
    const Handle<MazeObjectRunningSafe> self(this);
    Maze::Active->AttackEffectPlayer->PlayHeroAttack(Handle<engine::Transform>(&GetTransform()), HitFxContainer, {},
                                                     [self, onCompleted] {
                                                         if (self) {
                                                             self->DoDropAndRunAway(onCompleted);
                                                         }
                                                     });
}

void MazeObjectRunningSafe::DoDropAndRunAway(const Completion& onCompleted) {
    const int step = ComputeCurrentStep();
    const Vector2Int cell = SequenceCells[step];
    Maze::Component().MarkStashRevealed(cell);
    RemoveFromPathBlockers();
    SpawnLootAt(cell);
    onCompleted(true);
    if (step + 1 >= static_cast<int>(SequenceCells.size())) {
        IsExhausted = true;
        StartRoutine(DoDeath());
        return;
    }
    const Vector2Int next = SequenceCells[step + 1];
    CurrentCell = next;
    Maze::Active->RegisterPathBlocker(Handle<IMazePathBlocker>(this));
    std::vector<Vector2Int> path;
    if (Maze::Active->Pathfinder->FindPath(cell, next, path, true)) {
        StopRoutine(MoveRoutine);
        MoveRoutine = StartRoutine(DoMove(path));
        return;
    }
    engine::Log::Error("MazeObjectRunningSafe: failed to find path from " + MazeSafeRun::CellText(cell) + " to " +
                       MazeSafeRun::CellText(next) + "; teleporting.");
    GetTransform().SetPosition(Arena().CellToWorld(next));
    IsMoving = false;
}

Routine MazeObjectRunningSafe::DoMove(std::vector<Vector2Int> path) {
    IsMoving = true;
    // The walk runs inside this safe's own routine, so it never outlives the safe.
    auto face = [this](float direction) { SetFacingDirection(direction); };
    co_yield MazeSafeRun::Walk(GetTransform(), std::move(path), MoveSpeed, face);
    MoveRoutine = {};
    IsMoving = false;
}

Routine MazeObjectRunningSafe::DoDeath() {
    co_yield MazeDissolve::Play(Renderers, OwnPosition(), DissolveTime);
    engine::Destroy(Handle<engine::SceneObject>(&GetSceneObject()));
}

void MazeObjectRunningSafe::SetFacingDirection(float direction) {
    if (!FacingContainer || direction == 0.0f) {
        return;
    }
    Vector3 scale = FacingContainer->LocalScale();
    scale.X = std::copysign(std::abs(scale.X), direction);
    FacingContainer->SetLocalScale(scale);
}

void MazeObjectRunningSafe::Flip() {
    if (FacingContainer) {
        Vector3 scale = FacingContainer->LocalScale();
        scale.X = -scale.X;
        FacingContainer->SetLocalScale(scale);
    }
}

}
