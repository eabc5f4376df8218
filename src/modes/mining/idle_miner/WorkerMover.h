#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/SceneItem.h"

#include <vector>

namespace game {

class IdleMinerArena;
class IdleMinerWorkerAnimator;
class WorkerState;

/// Moves a worker to a cell at once: into its saved state, into the board's records, and its view there, turned to
/// its work. Workers do not walk.
class WorkerMover final : public Object {
public:
    Handle<IdleMinerArena> Arena;
    Ref<IdleMinerWorkerAnimator> WorkerAnimator;
    std::vector<Ref<WorkerState>> Workers;

    WorkerMover(Handle<IdleMinerArena> arena, Ref<IdleMinerWorkerAnimator> animator,
                std::vector<Ref<WorkerState>> workers);

    void Move(int workerIndex, Vector2Int cell, Vector2Int direction);
};

}
