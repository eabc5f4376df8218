#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"
#include "modes/mining/idle_miner/views/IdleMinerWorkerView.h"

#include <vector>

namespace game {

class IdleMinerArena;
class IdleMinerWorker;

/// Finds the view of each idle-miner worker among the arena's workers and turns it to its work.
class IdleMinerWorkerAnimator final : public Object {
public:
    Handle<IdleMinerArena> Arena;
    std::vector<Ref<IdleMinerWorker>> Workers;

    void Initialize(Handle<IdleMinerArena> arena, std::vector<Ref<IdleMinerWorker>> workers);
    /// The first child of the arena's workers container that shows that worker.
    Handle<IdleMinerWorkerView> GetWorkerView(int workerIndex) const;
    void TeleportWorkerToCell(int workerIndex, Vector2Int cell, Vector2Int direction);
    void SetWorkerViewIdle(int workerIndex);
    void StartWorkerWorkAnimation(int workerIndex, Vector2Int objectCell);

    static void SetWorkerViewWorkState(IdleMinerWorkerView& view, Vector2Int direction);
    /// The pose for work in that direction: up or down when it is mostly vertical, else a side.
    static IdleMinerWorkerView::WorkDirection PoseFor(Vector2Int direction);
};

}
