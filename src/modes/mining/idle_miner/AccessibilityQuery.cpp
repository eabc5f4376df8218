/*
 * Works out which cells can be walked to from the arena's start point and answers whether an
 * object can be mined from them. Clearing an object reruns the flood fill, which stores its marks
 * in the arena's cells and then notifies listeners. The mining questions build on one scan of an
 * object's neighbours: it either finds a free cell or lists what blocks each one. When blocked, a
 * second check asks whether a worker standing there could move elsewhere.
 */
#include "modes/mining/idle_miner/AccessibilityQuery.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/scene/Transform.h"
#include "modes/mining/idle_miner/CellInfo.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/IdleMinerGame.h"
#include "modes/mining/idle_miner/IdleMinerObject.h"
#include "modes/mining/idle_miner/IdleMinerOre.h"
#include "modes/mining/idle_miner/IdleMinerWorker.h"
#include "modes/mining/idle_miner/MiningController.h"
#include "modes/mining/idle_miner/WorkerPlacement.h"

#include <algorithm>
#include <deque>
#include <set>

namespace game {

// The fill and the neighbour scan share these four steps, so diagonal cells neither connect paths
// nor give access to an object.
const std::vector<Vector2Int> AccessibilityQuery::Directions = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

namespace {

bool IsCellOf(const IdleMinerObject& object, Vector2Int cell) {
    return std::find(object.OccupiedCells.begin(), object.OccupiedCells.end(), cell) != object.OccupiedCells.end();
}

}

AccessibilityQuery::AccessibilityQuery(Handle<IdleMinerArena> arena, std::vector<Ref<IdleMinerWorker>> workers,
                                       Handle<IdleMinerGame> game)
    : Arena(arena), Game(game), Workers(std::move(workers)) {
    Arena->OnObjectClearedEvent.Add(this, &AccessibilityQuery::OnObjectCleared);
    RecomputeReachability();
}

void AccessibilityQuery::Dispose() {
    // The arena may already be gone, and then there is nothing to unsubscribe from.
    if (Arena) {
        Arena->OnObjectClearedEvent.Remove(this, &AccessibilityQuery::OnObjectCleared);
    }
}

void AccessibilityQuery::OnObjectCleared(Handle<IdleMinerObject>) {
    RecomputeReachability();
}

// --- Reachability ---------------------------------------------------------------------------------------------------

void AccessibilityQuery::RecomputeReachability() {
    // Without a start point the previous marks stay in place and listeners are not told.
    const Handle<engine::Transform> startPoint = Arena->GetStartPoint();
    if (!startPoint) {
        Log::Warning("[AccessibilityQuery] Cannot recompute reachability: start point is null");
        return;
    }
    // The fill only ever sets marks, so old ones have to be cleared first.
    Arena->ClearAllReachability();
    const Vector2Int start = Arena->WorldToCell(startPoint->Position());
    const int reachable = FloodFill(start);
    Log::Info(engine::Format("[AccessibilityQuery] Recomputed reachability: StartCell={0}, ReachableCells={1}",
                             engine::Format("({0}, {1})", start.X, start.Y), reachable));
    OnReachabilityChanged.Raise();
}

// Only objects stop the fill: drops and workers lie on cells that stay walkable.
int AccessibilityQuery::FloodFill(Vector2Int start) {
    // Cells are recorded when queued, not when processed, so a cell bordering several others
    // enters the queue once.
    std::set<Vector2Int> visited{start};
    std::deque<Vector2Int> queue{start};
    int count = 0;
    while (!queue.empty()) {
        const Vector2Int cell = queue.front();
        queue.pop_front();
        const CellInfo* info = Arena->GetCell(cell);
        // An occupied cell is neither marked nor expanded, which makes it a wall. In a corridor of
        // three free cells, an object and one more free cell, a fill from the first cell returns
        // 3.
        if (info && info->HasObject()) {
            continue;
        }
        Arena->SetCellReachable(cell, true);
        for (const Vector2Int direction : Directions) {
            const Vector2Int neighbour = cell + direction;
            // The bounds test comes first, so cells outside the arena are never recorded or
            // queued.
            if (Arena->IsInBounds(neighbour) && visited.insert(neighbour).second) {
                queue.push_back(neighbour);
            }
        }
        count += 1;
    }
    return count;
}

// --- Which objects can be mined -------------------------------------------------------------------------------------

bool AccessibilityQuery::HoldsOtherObstacle(const IdleMinerObject& object) const {
    for (const Vector2Int cell : object.OccupiedCells) {
        const Handle<IdleMinerObject> other = Arena->GetObjectAt(cell);
        // The object itself is skipped, so an obstacle does not count as blocking itself.
        if (other && other.Get() != &object && other->Type() == IdleMinerObjectType::Obstacle) {
            return true;
        }
    }
    return false;
}

std::optional<std::vector<AdjacentCellStatus>>
AccessibilityQuery::GetObjectBlockInfo(const Handle<IdleMinerObject>& object, int excludeWorkerIndex) const {
    // An empty list means blocked with no neighbour to report. It is returned for a null object,
    // one without cells and one that shares a cell with another obstacle, so callers must not read
    // it as available.
    std::vector<AdjacentCellStatus> statuses;
    if (!object || object->OccupiedCells.empty() || HoldsOtherObstacle(*object)) {
        return statuses;
    }
    std::set<Vector2Int> seen;
    for (const Vector2Int cell : object->OccupiedCells) {
        for (const Vector2Int direction : Directions) {
            const Vector2Int neighbour = cell + direction;
            // The object's own cells are no way in, and a neighbour touching two of its cells is
            // examined once. For an L of (0,0), (1,0) and (0,1), the cell (1,1) is met twice but
            // listed once.
            if (IsCellOf(*object, neighbour) || !seen.insert(neighbour).second) {
                continue;
            }
            if (Arena->IsCellAccessible(neighbour, excludeWorkerIndex)) {
                // One free neighbour settles the answer, so the reasons gathered so far are
                // dropped.
                return std::nullopt;
            }
            const CellInfo* info = Arena->GetCell(neighbour);
            if (!info) {
                continue;
            }
            AdjacentCellStatus status{.Position = neighbour,
                                      .IsReachable = info->IsReachable,
                                      .HasDrops = info->HasDrops(),
                                      .WorkerIndex = info->WorkerIndex};
            if (info->Object && info->Object->Type() == IdleMinerObjectType::Obstacle) {
                status.Obstacle = info->Object;
            } else {
                // This also covers a cell without an object, where Ore stays empty.
                status.Ore = info->Object;
            }
            statuses.push_back(status);
        }
    }
    return statuses;
}

bool AccessibilityQuery::IsObjectAvailable(const Handle<IdleMinerObject>& object, int excludeWorkerIndex) const {
    // No value means a free neighbour was found; a list, even an empty one, means blocked.
    return !GetObjectBlockInfo(object, excludeWorkerIndex).has_value();
}

bool AccessibilityQuery::IsObjectAvailableToMine(const Handle<IdleMinerObject>& object) const {
    if (!object || object->Type() == IdleMinerObjectType::Obstacle) {
        return false;
    }
    // The index -1 stands for no worker, so nobody is excluded from the check.
    if (IsObjectAvailable(object, -1)) {
        return true;
    }
    return CanMineWithDisplacement(object);
}

bool AccessibilityQuery::CanStartMining(const Handle<IdleMinerObject>& object) const {
    if (!object || IsObjectBeingMined(object)) {
        return false;
    }
    // The worker is chosen before the level is checked, and no other is tried: if the choice has
    // level 2 and the ore needs 3, the answer is no.
    const Ref<IdleMinerWorker> worker = GetBestAvailableWorker(object->CellPosition);
    if (!worker) {
        return false;
    }
    const IdleMinerOre* ore = Cast<IdleMinerOre>(object.Get());
    // Objects that are not ores need only level 1.
    const int required = ore ? ore->MinWorkerLevel() : 1;
    if (worker->State()->Level < required) {
        return false;
    }
    // The chosen worker is excluded from the neighbour check, since that worker is the one who
    // would go there.
    return IsObjectAvailable(object, GetWorkerIndex(worker)) || CanMineWithDisplacement(object);
}

bool AccessibilityQuery::CanMineWithDisplacement(const Handle<IdleMinerObject>& object) const {
    if (!object || IsObjectBeingMined(object)) {
        return false;
    }
    const std::optional<std::vector<AdjacentCellStatus>> statuses = GetObjectBlockInfo(object, -1);
    // No value means a neighbour is already free, so nobody has to move; an empty list leaves
    // nobody to move.
    if (!statuses || statuses->empty()) {
        return false;
    }
    for (const AdjacentCellStatus& status : *statuses) {
        if (CanDisplaceWorkerAt(status)) {
            return true;
        }
    }
    return false;
}

bool AccessibilityQuery::CanDisplaceWorkerAt(const AdjacentCellStatus& status) const {
    const int worker = status.WorkerIndex;
    // The worker must be the only thing in the way: moving them would not help on a cell that is
    // unreachable or holds an object or drops.
    if (!status.IsReachable || status.Ore || status.Obstacle || status.HasDrops) {
        return false;
    }
    if (worker < 0 || worker >= static_cast<int>(Workers.size())) {
        return false;
    }
    const Ref<IdleMiner>& root = IdleMiner::Active;
    if (!root || !root->Placement) {
        return false;
    }
    // An idle worker may go to any free cell the search finds, but a busy one needs a free cell
    // beside the object they are working on.
    if (!Workers[static_cast<size_t>(worker)]->IsBusy()) {
        return root->Placement->FindNearestFreeCell(status.Position, {worker}).has_value();
    }
    // Without a game or a current target the busy worker cannot be placed, so the answer is no.
    const Handle<IdleMinerObject> ownOre = Game ? Game->GetWorkerTargetObject(worker) : nullptr;
    return ownOre && root->Placement->FindFreeCellAdjacentToObject(ownOre, status.Position, {worker}).has_value();
}

// --- Workers --------------------------------------------------------------------------------------------------------

Ref<IdleMinerWorker> AccessibilityQuery::GetBestAvailableWorker(Vector2Int cell) const {
    return IdleMinerWorker::ChooseBestFree(Workers, cell);
}

// The position in Workers serves as the worker's index in the cell records, so the order of that
// list matters. An unknown worker gives -1.
int AccessibilityQuery::GetWorkerIndex(const Ref<IdleMinerWorker>& worker) const {
    const auto found = std::find(Workers.begin(), Workers.end(), worker);
    return found == Workers.end() ? -1 : static_cast<int>(found - Workers.begin());
}

bool AccessibilityQuery::IsObjectBeingMined(const Handle<IdleMinerObject>& object) const {
    const Ref<IdleMiner>& root = IdleMiner::Active;
    // With no active miner or mining controller, nothing counts as being mined.
    return root && root->Mining && root->Mining->IsObjectBeingMined(object);
}

std::vector<Handle<IdleMinerObject>> AccessibilityQuery::GetAvailableObjects() const {
    std::vector<Handle<IdleMinerObject>> available;
    for (const Handle<IdleMinerObject>& object : Arena->GetAllObjects()) {
        // This asks only for a free neighbour, so obstacles can be included, while objects that
        // need a worker moved are left out.
        if (IsObjectAvailable(object, -1)) {
            available.push_back(object);
        }
    }
    return available;
}

}
