#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Event.h"
#include "engine/object/OrderedMap.h"
#include "engine/scene/Component.h"
#include "meta/rewards/IReward.h"
#include "modes/mining/idle_miner/IdleMinerArenaConfig.h"
#include "modes/mining/idle_miner/drops/IdleMinerDropSystem.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Collider;
class Grid;
}

namespace game {

class ArenaData;
class CellInfo;
class IdleMinerConfig;
class IdleMinerObject;
class IdleMinerRewardDrop;

/// The board of the idle miner, at the root of the arena template: a rectangle of cells (y grows upwards) laid over the
/// template's ores, obstacles, chests and drops, with a record per touched cell of whether the workers reach it, what
/// covers it, the drops on it and the worker on it. Cleared objects stay cleared through the saved arena record.
class IdleMinerArena final : public Component {
public:
    /// Neighbour offsets: up, down, left, right.
    static const std::vector<Vector2Int> Directions;
    /// Rows of margin above and below the objects.
    static constexpr int VerticalMargin = 5;

    // --- Set in the template --------------------------------------------------------------------------------------

    Ref<IdleMinerArenaConfig> EditorArenaConfig;  ///< Only for the authors.
    Handle<engine::Grid> Grid;                    ///< Its children are the arena's objects.
    Handle<engine::Transform> WorkersContainer;
    Handle<engine::Collider> BoundingBox;  ///< What the camera may show.
    Handle<engine::Transform> StartPoint;  ///< The entrance of the mine.
    Handle<IdleMinerObject> FinalRewardObject;
    Handle<SceneObject> WorkerTemplate;  ///< A worker view.

    // --- Loaded ---------------------------------------------------------------------------------------------------

    Ref<game::ArenaData> ArenaData;
    Ref<IdleMinerArenaConfig> ArenaConfig;
    Ref<IdleMinerConfig> Config;
    int GridMinX = 0;
    int GridMinY = 0;
    int GridMaxX = -1;
    int GridMaxY = -1;
    /// The cell records at [x - GridMinX][y - GridMinY], column by column; made when a cell is first touched.
    std::vector<Ref<CellInfo>> CellGrid;
    /// The objects still on the board.
    OrderedMap<std::string, Handle<IdleMinerObject>> ObjectsById;
    int OriginalBaselineY = 0;  ///< The surface row.
    int OriginalMaxDepth = 0;   ///< Rows to dig below (or above) the surface.
    Ref<IdleMinerDropSystem> DropSystem = New<IdleMinerDropSystem>();

    /// Something that decides which objects can be mined changed.
    Event<> OnAvailabilityChanged;
    Event<Handle<IdleMinerObject>> OnObjectClearedEvent;

    int GridWidth() const { return GridMaxX - GridMinX + 1; }
    int GridHeight() const { return GridMaxY - GridMinY + 1; }

    // --- Loading and bookkeeping ----------------------------------------------------------------------------------

    void Load(Ref<IdleMinerConfig> config, Ref<game::ArenaData> arenaData, Ref<IdleMinerArenaConfig> arenaConfig);
    Vector2Int WorldToCell(Vector3 world) const;
    /// The cell's lower-left corner.
    Vector3 CellToWorld(Vector2Int cell) const;
    /// None outside the bounds or where nothing was recorded yet.
    CellInfo* GetCell(Vector2Int cell) const;
    /// None, with a warning, outside the bounds.
    CellInfo* GetOrCreateCell(Vector2Int cell);
    void SetCellObject(Vector2Int cell, Handle<IdleMinerObject> object);
    void SetWorkerPosition(int workerIndex, std::optional<Vector2Int> oldCell, Vector2Int newCell);
    /// The start point's cell; worker 1 one cell left of it, higher ones one cell right.
    Vector2Int GetWorkerSpawnPosition(int workerIndex) const;
    void AddDropToCell(Vector2Int cell, Handle<IdleMinerRewardDrop> drop);
    void RemoveDropFromCell(Vector2Int cell, const Handle<IdleMinerRewardDrop>& drop);
    std::vector<Handle<IdleMinerRewardDrop>> GetDropsAt(Vector2Int cell) const;
    /// Clears the object for good: its cells, its registration, then reachability, depth and availability follow.
    void OnObjectCleared(Handle<IdleMinerObject> object);
    void SpawnRewardDrop(Handle<IdleMinerObject> clearedObject, const std::string& rewardId, Ref<IReward> reward);
    void OnRewardDropCollected(Handle<IdleMinerRewardDrop> drop);
    void NotifyAvailabilityChanged() { OnAvailabilityChanged.Raise(); }

    Handle<IdleMinerObject> GetObjectById(const std::string& id) const;
    Handle<IdleMinerObject> GetObjectAt(Vector2Int cell) const;
    std::vector<Handle<IdleMinerObject>> GetAllObjects() const;
    bool IsFinalRewardObject(const Handle<IdleMinerObject>& object) const;
    const Ref<IdleMinerArenaConfig>& GetEditorArenaConfig() const { return EditorArenaConfig; }
    Handle<IdleMinerObject> GetFinalRewardObject() const { return FinalRewardObject; }
    Handle<engine::Collider> GetBoundingBox() const { return BoundingBox; }
    Handle<engine::Transform> GetStartPoint() const { return StartPoint; }
    Handle<engine::Transform> GetWorkersContainer() const { return WorkersContainer; }
    Handle<SceneObject> GetWorkerTemplate() const { return WorkerTemplate; }
    /// The parent of spawned drops.
    Handle<engine::Transform> GetObjectsContainer() const;
    int GetOriginalBaselineY() const { return OriginalBaselineY; }
    int GetOriginalMaxDepth() const { return OriginalMaxDepth; }
    IdleMinerArenaConfig::DigDirection Direction() const;

    // --- Cell questions: a cell without a record answers false, or -1 ---------------------------------------------

    bool IsInBounds(Vector2Int cell) const;
    /// Whether the cell lies beyond the entrance's row, away from the dig: the open ground over the mine, where no
    /// worker stands. False without a start point.
    bool IsAboveSurface(Vector2Int cell) const;
    bool IsCellReachable(Vector2Int cell) const;
    bool IsPositionOccupied(Vector2Int cell) const;
    bool HasWorkerAt(Vector2Int cell) const;
    int GetWorkerAt(Vector2Int cell) const;
    /// A worker can stand there: reachable, no object, no drops, no worker but the excluded one.
    bool IsCellAccessible(Vector2Int cell, int excludeWorkerIndex) const;
    bool IsPositionInteractable(Vector2Int cell, int excludeWorkerIndex) const;
    /// Some neighbour of the cell is reachable; the cell itself is not asked.
    bool IsDropAccessible(Vector2Int cell) const;
    bool IsChestAccessible(const Handle<IdleMinerObject>& object) const;
    void SetCellReachable(Vector2Int cell, bool value);
    void ClearAllReachability();
    std::optional<Vector2Int> FindBestFreeCellInRow(int y, int centerX, int excludeWorkerIndex) const;
    /// Scans rows away from the surface from the position's row; none before the grid is built.
    std::optional<Vector2Int> FindNearestFreeCellToWorld(Vector3 worldPosition, int excludeWorkerIndex) const;
    /// Column by column.
    std::vector<Vector2Int> GetAllCellPositions() const;
    std::vector<Vector2Int> GetReachableCells() const;
    std::vector<Handle<IdleMinerRewardDrop>> GetAllDrops() const;

private:
    std::vector<Handle<IdleMinerObject>> CollectSceneObjects() const;
    void InitializeCellGrid(const std::vector<Handle<IdleMinerObject>>& objects);
    void CacheOriginalBaselineAndDepth(const std::vector<Handle<IdleMinerObject>>& objects);
    void LoadSceneObjects(const std::vector<Handle<IdleMinerObject>>& objects);
    IdleMinerDropSystem::OrePresets CollectOrePresets(const std::vector<Handle<IdleMinerObject>>& objects) const;
    void LoadSceneDrops(const IdleMinerDropSystem::OrePresets& presets);
    Vector2Int ObjectCell(const IdleMinerObject& object) const;
    size_t SlotOf(Vector2Int cell) const;
};

}
