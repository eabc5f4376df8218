/*
 * Chooses where a worker stands to mine an object, and plans moves without carrying them out. A
 * free neighbouring cell wins; failing that, a plan is sought to shift a worker who stands beside
 * the object, first among the idle ones and then among the busy ones. The searches read the
 * arena's cells and the game's worker assignments and change neither, so a result holds only as
 * long as the board stays as it was.
 */
#include "modes/mining/idle_miner/WorkerPlacement.h"

#include "modes/mining/idle_miner/CellInfo.h"
#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/IdleMinerGame.h"
#include "modes/mining/idle_miner/IdleMinerObject.h"

#include <algorithm>
#include <deque>
#include <set>

namespace game {

// The order is a preference: the first usable side wins. For a single cell (3, 4) the candidates
// are (3, 3), (2, 4), (4, 4) and (3, 5).
const std::vector<Vector2Int> WorkerPlacement::AdjacentOffsets = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
const std::vector<Vector2Int> WorkerPlacement::BfsDirections = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

namespace {

bool IsCellOf(const IdleMinerObject& object, Vector2Int cell) {
    return std::find(object.OccupiedCells.begin(), object.OccupiedCells.end(), cell) != object.OccupiedCells.end();
}

bool Contains(const std::vector<int>& indices, int index) {
    return std::find(indices.begin(), indices.end(), index) != indices.end();
}

/// The cells next to the object, side by side in the order of the offsets and, for each side, of the object's own
/// cells; a cell beside two of them comes twice. The object's own cells are left out.
std::vector<Vector2Int> NeighbourCells(const IdleMinerObject& object) {
    // For an object on (0, 0), (1, 0) and (0, 1), the cell (1, 1) comes once as the right side of
    // (0, 1) and once as the upper side of (1, 0). The callers take the first match, so a repeat
    // costs only a second test.
    std::vector<Vector2Int> neighbours;
    for (const Vector2Int offset : WorkerPlacement::AdjacentOffsets) {
        for (const Vector2Int cell : object.OccupiedCells) {
            const Vector2Int neighbour = cell + offset;
            if (!IsCellOf(object, neighbour)) {
                neighbours.push_back(neighbour);
            }
        }
    }
    return neighbours;
}

// Left squared, since only comparisons are made with it and the root would not change their order.
float DistanceSquared(Vector2Int a, Vector2Int b) {
    const float dx = static_cast<float>(a.X - b.X);
    const float dy = static_cast<float>(a.Y - b.Y);
    return dx * dx + dy * dy;
}

}

PlacementResult WorkerPlacement::FindPositionForWorker(int workerIndex, const Handle<IdleMinerObject>& target) const {
    if (const std::optional<Vector2Int> cell = FindFreeAdjacentCell(target, workerIndex)) {
        return {.Success = true, .TargetCell = *cell};
    }
    // Reached only when no side is free. The target is then the cell the neighbour gives up, so
    // the plan has to be carried out before the miner moves in.
    if (const std::optional<DisplacePlan> plan = PlanDisplacement(target, workerIndex)) {
        return {.Success = true, .TargetCell = plan->FreedCell, .HasDisplacePlan = true, .Plan = *plan};
    }
    return {};
}

std::optional<Vector2Int> WorkerPlacement::FindFreeAdjacentCell(const Handle<IdleMinerObject>& object,
                                                                int excludeWorkerIndex) const {
    if (!object) {
        return std::nullopt;
    }
    for (const Vector2Int neighbour : NeighbourCells(*object)) {
        if (Arena->IsCellAccessible(neighbour, excludeWorkerIndex) && !Arena->IsAboveSurface(neighbour)) {
            return neighbour;
        }
    }
    return std::nullopt;
}

std::optional<DisplacePlan> WorkerPlacement::PlanDisplacement(const Handle<IdleMinerObject>& object,
                                                              int excludeWorkerIndex) const {
    if (!object) {
        return std::nullopt;
    }
    // Idle workers are tried first, so a working one is disturbed only when no idle neighbour can
    // make room.
    if (std::optional<DisplacePlan> plan = PlanIdleDisplacement(*object, excludeWorkerIndex)) {
        return plan;
    }
    return PlanBusyDisplacement(*object, excludeWorkerIndex);
}

// An idle neighbour steps aside to the nearest free cell.
std::optional<DisplacePlan> WorkerPlacement::PlanIdleDisplacement(const IdleMinerObject& object,
                                                                  int excludeWorkerIndex) const {
    for (const Vector2Int neighbour : NeighbourCells(object)) {
        const int worker = Arena->GetWorkerAt(neighbour);
        // A negative index means nobody stands there. The miner itself is skipped, and busy
        // workers are left to the second pass.
        if (worker < 0 || worker == excludeWorkerIndex || Game->IsWorkerBusy(worker)) {
            continue;
        }
        // Both workers are passed as excluded, so a cell held by the miner itself also counts as
        // free for the neighbour.
        if (const std::optional<Vector2Int> free = FindNearestFreeCell(neighbour, {excludeWorkerIndex, worker})) {
            return DisplacePlan{.NeighborWorkerIndex = worker, .NewCellForNeighbor = *free, .FreedCell = neighbour};
        }
    }
    return std::nullopt;
}

// A busy neighbour only moves to another side of its own ore, and keeps mining.
std::optional<DisplacePlan> WorkerPlacement::PlanBusyDisplacement(const IdleMinerObject& object,
                                                                  int excludeWorkerIndex) const {
    for (const Vector2Int neighbour : NeighbourCells(object)) {
        const int worker = Arena->GetWorkerAt(neighbour);
        if (worker < 0 || worker == excludeWorkerIndex || !Game->IsWorkerBusy(worker)) {
            continue;
        }
        const Handle<IdleMinerObject> ownOre = Game->GetWorkerTargetObject(worker);
        if (!ownOre) {
            continue;
        }
        // The neighbour's present cell is ruled out by name: the neighbour is among the excluded
        // workers, so that cell could otherwise pass as free and the plan would move nobody.
        const std::optional<Vector2Int> free =
            FindFreeCellAdjacentToObject(ownOre, neighbour, {excludeWorkerIndex, worker});
        if (free) {
            return DisplacePlan{.NeighborWorkerIndex = worker, .NewCellForNeighbor = *free, .FreedCell = neighbour};
        }
    }
    return std::nullopt;
}

// A cell is free when it is known, reachable, below the surface and without object or drops. A
// worker on it blocks it unless that worker is in the excluded list.
bool WorkerPlacement::IsFreeFor(Vector2Int cell, const std::vector<int>& excludedWorkers) const {
    const CellInfo* info = Arena->GetCell(cell);
    if (!info || !info->IsReachable || info->HasObject() || info->HasDrops() || Arena->IsAboveSurface(cell)) {
        return false;
    }
    return !info->HasWorker() || Contains(excludedWorkers, info->WorkerIndex);
}

// Breadth first, so the cell returned is the fewest steps from the start, not the nearest in a
// straight line. Equal step counts are settled by the order of BfsDirections.
std::optional<Vector2Int> WorkerPlacement::FindNearestFreeCell(Vector2Int start,
                                                               const std::vector<int>& excludedWorkers) const {
    // The start counts as visited from the outset, so the search can never come back to it and
    // return it.
    std::set<Vector2Int> visited{start};
    std::deque<Vector2Int> queue;
    for (const Vector2Int direction : BfsDirections) {
        const Vector2Int neighbour = start + direction;
        // The insertion succeeds only the first time a cell is seen, which keeps each cell from
        // being queued twice.
        if (visited.insert(neighbour).second) {
            queue.push_back(neighbour);
        }
    }
    while (!queue.empty()) {
        const Vector2Int cell = queue.front();
        queue.pop_front();
        const CellInfo* info = Arena->GetCell(cell);
        // The ground over the mine is no place to stand, and no way round either.
        if (!info || !info->IsReachable || Arena->IsAboveSurface(cell)) {
            continue;
        }
        if (IsFreeFor(cell, excludedWorkers)) {
            return cell;
        }
        // A reachable cell that is taken is still expanded, so the search can pass a worker or a
        // drop to find room behind it.
        for (const Vector2Int direction : BfsDirections) {
            const Vector2Int neighbour = cell + direction;
            if (visited.insert(neighbour).second) {
                queue.push_back(neighbour);
            }
        }
    }
    return std::nullopt;
}

std::optional<Vector2Int> WorkerPlacement::FindFreeCellAdjacentToObject(const Handle<IdleMinerObject>& object,
                                                                        Vector2Int excludedCell,
                                                                        const std::vector<int>& excludedWorkers) const {
    if (!object) {
        return std::nullopt;
    }
    for (const Vector2Int neighbour : NeighbourCells(*object)) {
        if (neighbour != excludedCell && IsFreeFor(neighbour, excludedWorkers)) {
            return neighbour;
        }
    }
    return std::nullopt;
}

Vector2Int WorkerPlacement::GetClosestOccupiedCell(const IdleMinerObject& object, Vector2Int from) {
    // Also covers an object without cells, for which front() below would be undefined.
    if (object.OccupiedCells.size() < 2) {
        return object.CellPosition;
    }
    Vector2Int best = object.OccupiedCells.front();
    float bestDistance = DistanceSquared(best, from);
    for (const Vector2Int cell : object.OccupiedCells) {
        const float distance = DistanceSquared(cell, from);
        // The strict comparison keeps the earlier cell on a tie. From (3, 0), the cells (0, 0) and
        // (1, 0) score 9 and 4, so (1, 0) is returned.
        if (distance < bestDistance) {
            best = cell;
            bestDistance = distance;
        }
    }
    return best;
}

}
