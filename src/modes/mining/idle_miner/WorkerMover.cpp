/*
 * Carries one worker's move through its saved state, the arena's records and, when there is an
 * animator, its view. An index outside the worker list is ignored.
 */
#include "modes/mining/idle_miner/WorkerMover.h"

#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/WorkerState.h"
#include "modes/mining/idle_miner/views/IdleMinerWorkerAnimator.h"

namespace game {

WorkerMover::WorkerMover(Handle<IdleMinerArena> arena, Ref<IdleMinerWorkerAnimator> animator,
                         std::vector<Ref<WorkerState>> workers)
    : Arena(arena), WorkerAnimator(std::move(animator)), Workers(std::move(workers)) {}

void WorkerMover::Move(int workerIndex, Vector2Int cell, Vector2Int direction) {
    if (workerIndex < 0 || workerIndex >= static_cast<int>(Workers.size())) {
        return;
    }
    WorkerState& state = *Workers[static_cast<size_t>(workerIndex)];
    // Must be read before PlaceAt overwrites it, since the arena needs both the cell left and the
    // cell entered.
    const Vector2Int old = state.Position;
    state.PlaceAt(cell);
    Arena->SetWorkerPosition(workerIndex, old, cell);
    if (WorkerAnimator) {
        WorkerAnimator->TeleportWorkerToCell(workerIndex, cell, direction);
    }
}

}
