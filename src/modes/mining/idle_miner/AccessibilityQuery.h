#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/scene/SceneItem.h"

#include <optional>
#include <vector>

namespace game {

class IdleMinerArena;
class IdleMinerGame;
class IdleMinerObject;
class IdleMinerWorker;

/// One cell next to a blocked object, as the reasons for the block.
struct AdjacentCellStatus {
    Vector2Int Position;
    bool IsReachable = false;
    Handle<IdleMinerObject> Ore;       ///< An ore or a chest on the cell.
    Handle<IdleMinerObject> Obstacle;  ///< An obstacle on the cell.
    bool HasDrops = false;
    int WorkerIndex = -1;
};

/// Which cells the workers reach from the mine's entrance (a flood fill through cells without objects), and from that
/// which objects can be mined now: those with a free neighbour cell, or one that a worker can be moved out of.
/// Reachability is recomputed whenever an object is cleared.
class AccessibilityQuery final : public Object {
public:
    /// Up, down, left, right.
    static const std::vector<Vector2Int> Directions;

    Handle<IdleMinerArena> Arena;
    Handle<IdleMinerGame> Game;
    std::vector<Ref<IdleMinerWorker>> Workers;
    Event<> OnReachabilityChanged;

    /// Subscribes to the arena's cleared objects and computes reachability at once.
    AccessibilityQuery(Handle<IdleMinerArena> arena, std::vector<Ref<IdleMinerWorker>> workers,
                       Handle<IdleMinerGame> game);

    void RecomputeReachability();
    void Invalidate() { RecomputeReachability(); }
    void Dispose();
    /// The number of cells marked reachable.
    int FloodFill(Vector2Int start);

    /// None when some neighbour is free for a worker; otherwise the neighbours that have records, possibly none.
    std::optional<std::vector<AdjacentCellStatus>> GetObjectBlockInfo(const Handle<IdleMinerObject>& object,
                                                                      int excludeWorkerIndex) const;
    bool IsObjectAvailable(const Handle<IdleMinerObject>& object, int excludeWorkerIndex) const;
    /// What the ore's label shows: a free neighbour, or one that a worker can leave.
    bool IsObjectAvailableToMine(const Handle<IdleMinerObject>& object) const;
    /// The best free worker is good enough and can get next to the object.
    bool CanStartMining(const Handle<IdleMinerObject>& object) const;
    bool CanMineWithDisplacement(const Handle<IdleMinerObject>& object) const;
    bool CanDisplaceWorkerAt(const AdjacentCellStatus& status) const;
    Ref<IdleMinerWorker> GetBestAvailableWorker(Vector2Int cell) const;
    int GetWorkerIndex(const Ref<IdleMinerWorker>& worker) const;
    bool IsObjectBeingMined(const Handle<IdleMinerObject>& object) const;
    std::vector<Handle<IdleMinerObject>> GetAvailableObjects() const;

private:
    void OnObjectCleared(Handle<IdleMinerObject> object);
    bool HoldsOtherObstacle(const IdleMinerObject& object) const;
};

}
