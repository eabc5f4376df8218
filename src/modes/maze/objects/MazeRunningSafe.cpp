#include "modes/maze/objects/MazeRunningSafe.h"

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

DESCRIBE(MazeRunningSafe, MazeObject) {
    FIELD(LootTemplate).Optional();
    FIELD(NextPoints);
    FIELD(MoveSpeed);
    FIELD(FrameAnimation).Optional();
    FIELD(HitFxContainer).Optional();
    FIELD(RendererRoot).Optional();
    FIELD(DissolveTime);
}

void MazeRunningSafe::WhenCreated() {
    if (RendererRoot) {
        Renderers = RendererRoot->GetComponentsInChildren<engine::SpriteRenderer>(engine::Inactive::Include);
    }
    InitialWorldPosition = GetTransform().Position();
    NextPointsWorldPositions = MazeSafeRun::PointPositions(NextPoints);
}

void MazeRunningSafe::EachFrame() {
    if (FrameAnimation) {
        FrameAnimation->Tick(Time::Delta());
    }
}

int MazeRunningSafe::ComputeCurrentStep() const {
    return MazeSafeRun::RevealedSteps(SequenceCells);
}

void MazeRunningSafe::Load() {
    SequenceCells = MazeSafeRun::RouteCells(InitialWorldPosition, NextPointsWorldPositions);
    const int step = ComputeCurrentStep();
    if (step < static_cast<int>(SequenceCells.size())) {
        CurrentCell = SequenceCells[step];
        GetTransform().SetPosition(Maze::Active->Arena->CellToWorld(CurrentCell));
        return;
    }
    IsExhausted = true;
    CurrentCell = SequenceCells.back();
}

void MazeRunningSafe::OnGameStarted() {
    const int step = ComputeCurrentStep();
    for (int passed = 0; passed < step; passed++) {
        if (!Maze::Component().IsCellVisited(SequenceCells[passed])) {
            SpawnLootAt(SequenceCells[passed]);
        }
    }
    if (IsExhausted) {
        Maze::Active->RemoveObject(Handle<MazeObject>(this));
        engine::Destroy(Handle<engine::SceneObject>(&GetSceneObject()));
    }
}

void MazeRunningSafe::SpawnLootAt(Vector2Int cell) {
    if (!LootTemplate) {
        return;
    }
    const Handle<engine::Transform> parent = GetTransform().Parent();
    Maze::Active->SpawnObject(LootTemplate, Maze::Active->Arena->CellToWorld(cell), Quaternion::Identity, parent);
}

bool MazeRunningSafe::CanInteract() const {
    return !IsMoving && !IsExhausted && ComputeCurrentStep() < static_cast<int>(SequenceCells.size());
}

void MazeRunningSafe::Interact(Completion onCompleted) {
    if (!CanInteract()) {
        onCompleted(false);
        return;
    }
    IsMoving = true;
    const Handle<MazeRunningSafe> self(this);
    Maze::Active->AttackEffectPlayer->PlayHeroAttack(Handle<engine::Transform>(&GetTransform()), HitFxContainer, {},
                                                     [self, onCompleted] {
                                                         if (self) {
                                                             self->DoDropAndRunAway(onCompleted);
                                                         }
                                                     });
}

void MazeRunningSafe::DoDropAndRunAway(const Completion& onCompleted) {
    const int step = ComputeCurrentStep();
    const Vector2Int cell = SequenceCells[step];
    Maze::Component().MarkStashRevealed(cell);
    Maze::Active->RemoveObject(Handle<MazeObject>(this));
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
    engine::Log::Error("MazeRunningSafe: failed to find path from " + MazeSafeRun::CellText(cell) + " to " +
                       MazeSafeRun::CellText(next) + "; teleporting.");
    GetTransform().SetPosition(Maze::Active->Arena->CellToWorld(next));
    IsMoving = false;
}

Routine MazeRunningSafe::DoMove(std::vector<Vector2Int> path) {
    IsMoving = true;
    // The walk runs inside this safe's own routine, so it never outlives the safe.
    auto face = [this](float direction) { SetFacingDirection(direction); };
    co_yield MazeSafeRun::Walk(GetTransform(), std::move(path), MoveSpeed, face);
    MoveRoutine = {};
    IsMoving = false;
}

Routine MazeRunningSafe::DoDeath() {
    co_yield MazeDissolve::Play(Renderers, GetTransform().Position(), DissolveTime);
    engine::Destroy(Handle<engine::SceneObject>(&GetSceneObject()));
}

void MazeRunningSafe::SetFacingDirection(float direction) {
    if (direction == 0.0f) {
        return;
    }
    Vector3 scale = GetTransform().LocalScale();
    scale.X = std::copysign(std::abs(scale.X), direction);
    GetTransform().SetLocalScale(scale);
}

}
