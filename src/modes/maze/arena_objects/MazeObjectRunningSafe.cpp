/*
 * Connects a safe that moves along a route to MazeRunningSafeFlow, which receives this object in
 * the lifecycle, interaction and movement calls below. The class keeps the state and supplies what
 * depends on the arena: spawning loot, turning cells into world positions and leaving the path
 * blockers. Progress is counted from the revealed stashes of the route cells.
 */
#include "modes/maze/arena_objects/MazeObjectRunningSafe.h"

#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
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
    MazeRunningSafeFlow<MazeObjectRunningSafe>::WhenCreated(*this);
}

void MazeObjectRunningSafe::EachFrame() {
    MazeRunningSafeFlow<MazeObjectRunningSafe>::EachFrame(*this);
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
    // Loot goes under the safe's own parent, not under the safe, so it stays put when the safe
    // runs on or dissolves.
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
    return MazeRunningSafeFlow<MazeObjectRunningSafe>::Move(*this, std::move(path));
}

Routine MazeObjectRunningSafe::DoDeath() {
    return MazeRunningSafeFlow<MazeObjectRunningSafe>::Dissolve(*this);
}

void MazeObjectRunningSafe::SetFacingDirection(float direction) {
    // Zero has no side, so the safe keeps facing as it did.
    if (!FacingContainer || direction == 0.0f) {
        return;
    }
    Vector3 scale = FacingContainer->LocalScale();
    // The size is kept and only the sign follows the direction: a scale of -2 with direction 0.5
    // becomes 2, and repeating the call changes nothing.
    scale.X = std::copysign(std::abs(scale.X), direction);
    FacingContainer->SetLocalScale(scale);
}

void MazeObjectRunningSafe::Flip() {
    if (FacingContainer) {
        Vector3 scale = FacingContainer->LocalScale();
        // Unlike in SetFacingDirection, a second call undoes the first.
        scale.X = -scale.X;
        FacingContainer->SetLocalScale(scale);
    }
}

}
