/*
 * Ties the running safe to the shared flow, which calls back here for loot, cell places, facing
 * and path blocking. The step along the route is not stored but counted anew from the revealed
 * stashes. Load needs the positions noted by WhenCreated, and OnGameStarted needs the cells filled
 * by Load.
 */
#include "modes/maze/objects/MazeRunningSafe.h"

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
    MazeRunningSafeFlow<MazeRunningSafe>::WhenCreated(*this);
}

void MazeRunningSafe::EachFrame() {
    MazeRunningSafeFlow<MazeRunningSafe>::EachFrame(*this);
}

// With three route cells and the first two revealed the step is 2, the index of the stop where the
// safe stands; 3 means the route is spent.
int MazeRunningSafe::ComputeCurrentStep() const {
    return MazeSafeRun::RevealedSteps(SequenceCells);
}

void MazeRunningSafe::Load() {
    MazeRunningSafeFlow<MazeRunningSafe>::Load(*this);
}

void MazeRunningSafe::OnGameStarted() {
    MazeRunningSafeFlow<MazeRunningSafe>::OnGameStarted(*this);
}

void MazeRunningSafe::SpawnLootAt(Vector2Int cell) {
    if (!LootTemplate) {
        return;
    }
    // Loot is placed beside the safe under the same parent, not under the safe, so destroying the
    // safe leaves it there.
    const Handle<engine::Transform> parent = GetTransform().Parent();
    Maze::Active->SpawnObject(LootTemplate, Maze::Active->Arena->CellToWorld(cell), Quaternion::Identity, parent);
}

bool MazeRunningSafe::CanInteract() const {
    return MazeRunningSafeFlow<MazeRunningSafe>::CanInteract(*this);
}

void MazeRunningSafe::Interact(Completion onCompleted) {
    MazeRunningSafeFlow<MazeRunningSafe>::Interact(*this, onCompleted);
}

Vector3 MazeRunningSafe::CellWorld(Vector2Int cell) const {
    return Maze::Active->Arena->CellToWorld(cell);
}

// The flow calls this while CurrentCell is still the old stop, and registers the safe again once
// it holds the next one.
void MazeRunningSafe::LeavePathBlockers() {
    Maze::Active->RemoveObject(Handle<MazeObject>(this));
}

Routine MazeRunningSafe::DoMove(std::vector<Vector2Int> path) {
    return MazeRunningSafeFlow<MazeRunningSafe>::Move(*this, std::move(path));
}

Routine MazeRunningSafe::DoDeath() {
    return MazeRunningSafeFlow<MazeRunningSafe>::Dissolve(*this);
}

void MazeRunningSafe::SetFacingDirection(float direction) {
    // Zero names no side; copysign would take a positive zero as a turn to positive scale.
    if (direction == 0.0f) {
        return;
    }
    Vector3 scale = GetTransform().LocalScale();
    // Only the sign changes: a scale of 1.5 with direction -1 becomes -1.5, and a second -1 leaves
    // it so.
    scale.X = std::copysign(std::abs(scale.X), direction);
    GetTransform().SetLocalScale(scale);
}

}
