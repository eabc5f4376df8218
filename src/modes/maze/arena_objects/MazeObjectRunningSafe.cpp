#include "modes/maze/arena_objects/MazeObjectRunningSafe.h"

#include "battle/units/unit/UnitFrameAnimation.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "modes/maze/objects/MazeDissolve.h"
#include "modes/maze/objects/MazeRunningSafeFlow.h"
#include "modes/maze/objects/MazeSafeRun.h"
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
    MazeRunningSafeFlow<MazeObjectRunningSafe>::Load(*this);
}

void MazeObjectRunningSafe::OnGameStarted() {
    MazeRunningSafeFlow<MazeObjectRunningSafe>::OnGameStarted(*this);
}

void MazeObjectRunningSafe::SpawnLootAt(Vector2Int cell) {
    if (!Loot) {
        return;
    }
    const Handle<engine::Transform> parent = GetTransform().Parent();
    Maze::Active->SpawnObject(*Loot, Arena().CellToWorld(cell), parent);
}

bool MazeObjectRunningSafe::CanInteract() const {
    return MazeRunningSafeFlow<MazeObjectRunningSafe>::CanInteract(*this);
}

void MazeObjectRunningSafe::Interact(Completion onCompleted) {
    MazeRunningSafeFlow<MazeObjectRunningSafe>::Interact(*this, onCompleted);
}

Vector3 MazeObjectRunningSafe::CellWorld(Vector2Int cell) const {
    return Arena().CellToWorld(cell);
}

void MazeObjectRunningSafe::LeavePathBlockers() {
    RemoveFromPathBlockers();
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
