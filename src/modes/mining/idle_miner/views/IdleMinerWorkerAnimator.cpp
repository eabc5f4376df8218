/*
 * Links worker indices to the figures in the arena and picks the pose a figure takes. Calls by
 * index look the view up afresh through GetWorkerView; those that start work hand a cell offset to
 * PoseFor, which reduces it to one of four directions. Until an arena is set, lookups give null
 * and these calls do nothing.
 */
#include "modes/mining/idle_miner/views/IdleMinerWorkerAnimator.h"

#include "engine/scene/Transform.h"
#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/IdleMinerWorker.h"
#include "modes/mining/idle_miner/WorkerState.h"

#include <cstdlib>

namespace game {

void IdleMinerWorkerAnimator::Initialize(Handle<IdleMinerArena> arena, std::vector<Ref<IdleMinerWorker>> workers) {
    Arena = arena;
    Workers = std::move(workers);
}

Handle<IdleMinerWorkerView> IdleMinerWorkerAnimator::GetWorkerView(int workerIndex) const {
    if (!Arena || !Arena->WorkersContainer) {
        return nullptr;
    }
    for (engine::Transform* child : Arena->WorkersContainer->Children()) {
        const Handle<IdleMinerWorkerView> view = child->GetComponent<IdleMinerWorkerView>();
        if (view && view->WorkerIndex == workerIndex) {
            return view;
        }
    }
    return nullptr;
}

void IdleMinerWorkerAnimator::TeleportWorkerToCell(int workerIndex, Vector2Int cell, Vector2Int direction) {
    const Handle<IdleMinerWorkerView> view = GetWorkerView(workerIndex);
    if (!view) {
        return;
    }
    // Arena needs no test of its own: GetWorkerView returns a view only when it is set.
    view->TeleportTo(Arena->CellToWorld(cell));
    SetWorkerViewWorkState(*view, direction);
}

void IdleMinerWorkerAnimator::SetWorkerViewIdle(int workerIndex) {
    if (const Handle<IdleMinerWorkerView> view = GetWorkerView(workerIndex)) {
        view->SetState(IdleMinerWorkerView::WorkDirection::Idle);
    }
}

void IdleMinerWorkerAnimator::StartWorkerWorkAnimation(int workerIndex, Vector2Int objectCell) {
    if (workerIndex < 0 || workerIndex >= static_cast<int>(Workers.size()) || !Workers[workerIndex]) {
        return;
    }
    const Handle<IdleMinerWorkerView> view = GetWorkerView(workerIndex);
    if (!view) {
        return;
    }
    const Vector2Int position = Workers[workerIndex]->State()->Position;
    // Offset from the worker to the ore: a worker at (3, 4) and an object at (3, 5) give (0, 1),
    // hence Up.
    SetWorkerViewWorkState(*view, {objectCell.X - position.X, objectCell.Y - position.Y});
}

void IdleMinerWorkerAnimator::SetWorkerViewWorkState(IdleMinerWorkerView& view, Vector2Int direction) {
    view.SetState(PoseFor(direction));
}

IdleMinerWorkerView::WorkDirection IdleMinerWorkerAnimator::PoseFor(Vector2Int direction) {
    using WorkDirection = IdleMinerWorkerView::WorkDirection;
    // Equal parts go to the side pose: (1, 1) gives Right and (-1, 1) Left, and a zero direction
    // ends as Right.
    if (std::abs(direction.Y) > std::abs(direction.X)) {
        return direction.Y >= 1 ? WorkDirection::Up : WorkDirection::Down;
    }
    return direction.X >= 0 ? WorkDirection::Right : WorkDirection::Left;
}

}
