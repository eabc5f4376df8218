#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/SceneItem.h"

#include <optional>
#include <vector>

namespace game {

class IdleMinerArena;
class IdleMinerGame;
class IdleMinerObject;

/// The other worker stands where the miner must go: where it moves first.
struct DisplacePlan {
    int NeighborWorkerIndex = -1;
    Vector2Int NewCellForNeighbor;
    Vector2Int FreedCell;  ///< The cell it leaves, which the miner takes.
};

/// Where a worker goes to mine an object, and whom it moves away first.
struct PlacementResult {
    bool Success = false;
    Vector2Int TargetCell;
    bool HasDisplacePlan = false;
    DisplacePlan Plan;
};

/// Finds the free cell next to an object for a worker, and, when the other worker stands on the only one, a cell to
/// move that worker to: the nearest free cell for an idle worker, another side of its own ore for a busy one.
class WorkerPlacement final : public Object {
public:
    /// Tried around an object: down, left, right, up.
    static const std::vector<Vector2Int> AdjacentOffsets;
    /// Of the breadth-first search: up, down, left, right.
    static const std::vector<Vector2Int> BfsDirections;

    Handle<IdleMinerArena> Arena;
    Handle<IdleMinerGame> Game;

    WorkerPlacement(Handle<IdleMinerArena> arena, Handle<IdleMinerGame> game) : Arena(arena), Game(game) {}

    PlacementResult FindPositionForWorker(int workerIndex, const Handle<IdleMinerObject>& target) const;
    std::optional<Vector2Int> FindFreeAdjacentCell(const Handle<IdleMinerObject>& object, int excludeWorkerIndex) const;
    std::optional<DisplacePlan> PlanDisplacement(const Handle<IdleMinerObject>& object, int excludeWorkerIndex) const;
    /// The nearest free reachable cell, searched through occupied reachable cells; the start itself is not taken.
    std::optional<Vector2Int> FindNearestFreeCell(Vector2Int start, const std::vector<int>& excludedWorkers) const;
    std::optional<Vector2Int> FindFreeCellAdjacentToObject(const Handle<IdleMinerObject>& object,
                                                           Vector2Int excludedCell,
                                                           const std::vector<int>& excludedWorkers) const;
    /// The object's cell nearest to the given one; the anchor for an object of fewer than two cells.
    static Vector2Int GetClosestOccupiedCell(const IdleMinerObject& object, Vector2Int from);

private:
    std::optional<DisplacePlan> PlanIdleDisplacement(const IdleMinerObject& object, int excludeWorkerIndex) const;
    std::optional<DisplacePlan> PlanBusyDisplacement(const IdleMinerObject& object, int excludeWorkerIndex) const;
    bool IsFreeFor(Vector2Int cell, const std::vector<int>& excludedWorkers) const;
};

}
