/*
 * Holds the board of the mine: a dense grid of lazily made cells plus an index of the remaining
 * objects by id. Load lays the grid around the scene's objects, replays the saved clears onto it
 * and brings back the drops. Later changes arrive through the clearing, drop and worker methods,
 * which update the saved record or the cells and, for objects and drops, raise
 * OnAvailabilityChanged. The questions about access read those cells only. Reachability is stored
 * here, but apart from the cells restored by Load it is set from outside through SetCellReachable.
 */
#include "modes/mining/idle_miner/IdleMinerArena.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Grid.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "modes/mining/idle_miner/ArenaData.h"
#include "modes/mining/idle_miner/CellInfo.h"
#include "modes/mining/idle_miner/IdleMinerConfig.h"
#include "modes/mining/idle_miner/IdleMinerObject.h"
#include "modes/mining/idle_miner/IdleMinerOre.h"
#include "modes/mining/idle_miner/drops/IdleMinerRewardDrop.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>

namespace game {

// The references are optional because the code copes without them: with no Grid the configured
// cell size is used, and with no StartPoint nothing lies above the surface.
DESCRIBE(IdleMinerArena, Component) {
    FIELD(EditorArenaConfig).Optional();
    FIELD(Grid).Optional();
    FIELD(WorkersContainer).Optional();
    FIELD(BoundingBox).Optional();
    FIELD(StartPoint).Optional();
    FIELD(FinalRewardObject).Optional();
    FIELD(WorkerTemplate).Optional();
}

// Four neighbours and no diagonals, so a cell touched only at a corner gives no access.
const std::vector<Vector2Int> IdleMinerArena::Directions = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};

// --- Loading --------------------------------------------------------------------------------------------------------

void IdleMinerArena::Load(Ref<IdleMinerConfig> config, Ref<game::ArenaData> arenaData,
                          Ref<IdleMinerArenaConfig> arenaConfig) {
    // Stored first, since the cell conversions and Direction used below read them.
    Config = std::move(config);
    ArenaData = std::move(arenaData);
    ArenaConfig = std::move(arenaConfig);
    ObjectsById.clear();
    const std::vector<Handle<IdleMinerObject>> objects = CollectSceneObjects();
    // The grid comes before objects and drops, because a write to a cell outside its bounds is
    // refused.
    InitializeCellGrid(objects);
    DropSystem->Initialize(this);
    // This and the baseline are taken from all objects, so both have to precede LoadSceneObjects,
    // which destroys the cleared ones. The baseline therefore stays the same however much has been
    // dug.
    const IdleMinerDropSystem::OrePresets presets = CollectOrePresets(objects);
    CacheOriginalBaselineAndDepth(objects);
    LoadSceneObjects(objects);
    LoadSceneDrops(presets);
    OnAvailabilityChanged.Raise();
    const char* direction = Direction() == IdleMinerArenaConfig::DigDirection::Up ? "Up" : "Down";
    Log::Info(engine::Format("[IdleMinerArena] Arena loaded: CurrentDepth={0}, Direction={1}, PendingDrops={2}",
                             ArenaData->CurrentDepth, direction, static_cast<int>(ArenaData->PendingDrops.size())));
}

std::vector<Handle<IdleMinerObject>> IdleMinerArena::CollectSceneObjects() const {
    // With a grid, only the objects beneath it belong to the board.
    if (Grid) {
        return Grid->GetComponentsInChildren<IdleMinerObject>();
    }
    return GetComponentsInChildren<IdleMinerObject>();
}

Vector2Int IdleMinerArena::ObjectCell(const IdleMinerObject& object) const {
    return WorldToCell(object.GetTransform().Position());
}

void IdleMinerArena::InitializeCellGrid(const std::vector<Handle<IdleMinerObject>>& objects) {
    // The limits start inverted, so the first object sets all four.
    int minX = INT_MAX;
    int minY = INT_MAX;
    int maxX = INT_MIN;
    int maxY = INT_MIN;
    for (const Handle<IdleMinerObject>& object : objects) {
        const Vector2Int cell = ObjectCell(*object);
        const Vector2Int size = object->Size();
        minX = std::min(minX, cell.X);
        minY = std::min(minY, cell.Y);
        // An object extends right and up from its own cell: at column 3 with a width of 2 it ends
        // at column 4.
        maxX = std::max(maxX, cell.X + size.X - 1);
        maxY = std::max(maxY, cell.Y + size.Y - 1);
    }
    if (StartPoint) {
        // Only the entrance's row widens the board; its column does not.
        const int startRow = WorldToCell(StartPoint->Position()).Y;
        minY = std::min(minY, startRow);
        maxY = std::max(maxY, startRow);
    }
    // Without objects minX stays above maxX, even when the entrance has set the rows. The bounds
    // are then left inverted, so every bounds test fails and loops over the columns do not run.
    if (minX > maxX || minY > maxY) {
        Log::Error("[IdleMinerArena] The arena has no objects to lay the grid over");
        GridMinX = 0;
        GridMaxX = -1;
        GridMinY = 0;
        GridMaxY = -1;
        CellGrid.clear();
        return;
    }
    GridMinX = minX;
    GridMaxX = maxX;
    // Spare rows are added above and below only, which leaves room for workers outside the dug
    // rows; the sides end at the outermost objects.
    GridMinY = minY - VerticalMargin;
    GridMaxY = maxY + VerticalMargin;
    // Slots start null, and a cell is made the first time something is written to it.
    CellGrid.assign(static_cast<size_t>(GridWidth()) * static_cast<size_t>(GridHeight()), nullptr);
    Log::Info(engine::Format("[IdleMinerArena] InitializeCellGrid: bounds=[{0},{1}]-[{2},{3}], size={4}x{5}", GridMinX,
                             GridMinY, GridMaxX, GridMaxY, GridWidth(), GridHeight()));
}

void IdleMinerArena::CacheOriginalBaselineAndDepth(const std::vector<Handle<IdleMinerObject>>& objects) {
    // A set, so rows shared by several objects count once and empty rows not at all. Rows 5, 4 and
    // 2 give a maximum depth of 2, and digging down their baseline is 5.
    std::set<int> rows;
    for (const Handle<IdleMinerObject>& object : objects) {
        const Vector2Int cell = ObjectCell(*object);
        for (int y = cell.Y; y < cell.Y + object->Size().Y; ++y) {
            rows.insert(y);
        }
    }
    if (rows.empty()) {
        OriginalBaselineY = 0;
        OriginalMaxDepth = 0;
        return;
    }
    const bool down = Direction() == IdleMinerArenaConfig::DigDirection::Down;
    // Y grows upwards, so digging down starts at the highest row and digging up at the lowest.
    OriginalBaselineY = down ? *rows.rbegin() : *rows.begin();
    OriginalMaxDepth = static_cast<int>(rows.size()) - 1;
}

void IdleMinerArena::LoadSceneObjects(const std::vector<Handle<IdleMinerObject>>& objects) {
    int restoredCells = 0;
    int loaded = 0;
    for (const Handle<IdleMinerObject>& object : objects) {
        // Comes first because the Id and the occupied cells are read right after it.
        object->Load(ObjectCell(*object), this);
        SceneObject& sceneObject = object->GetSceneObject();
        sceneObject.SetName(sceneObject.Name() + "_" + object->Id);
        // An object cleared in an earlier session leaves its cells reachable and never enters
        // ObjectsById. No clearing event is raised, so listeners do not count it twice.
        if (ArenaData->ClearedObjectIds.contains(object->Id)) {
            for (const Vector2Int cell : object->OccupiedCells) {
                SetCellReachable(cell, true);
                restoredCells += 1;
            }
            Destroy(sceneObject);
            continue;
        }
        // An object that names no cells still blocks the one it stands on.
        if (object->OccupiedCells.empty()) {
            SetCellObject(object->CellPosition, object);
        }
        for (const Vector2Int cell : object->OccupiedCells) {
            SetCellObject(cell, object);
        }
        ObjectsById[object->Id] = object;
        loaded += 1;
    }
    Log::Info(
        engine::Format("[IdleMinerArena] Initialized {0} objects, restored {1} cleared cells", loaded, restoredCells));
}

// Cleared ores count too: a drop that one left behind is rebuilt from its kind's table.
IdleMinerDropSystem::OrePresets
IdleMinerArena::CollectOrePresets(const std::vector<Handle<IdleMinerObject>>& objects) const {
    IdleMinerDropSystem::OrePresets presets;
    for (const Handle<IdleMinerObject>& object : objects) {
        const IdleMinerOre* ore = Cast<IdleMinerOre>(object.Get());
        if (ore && ore->Preset()) {
            // Keyed by the ore's own cell, not by each cell it covers. Objects that are not ores,
            // and ores without a preset, have no entry.
            presets[ObjectCell(*ore)] = ore->Preset();
        }
    }
    return presets;
}

void IdleMinerArena::LoadSceneDrops(const IdleMinerDropSystem::OrePresets& presets) {
    DropSystem->InitializeSceneDrops(GetComponentsInChildren<IdleMinerRewardDrop>(), ArenaData);
    DropSystem->RestorePendingDrops(ArenaData, &presets);
}

// --- Cells and the world --------------------------------------------------------------------------------------------

Vector2Int IdleMinerArena::WorldToCell(Vector3 world) const {
    if (Grid) {
        return Grid->WorldToCell(world);
    }
    const float size = Config ? Config->CellSize : 1.0f;
    // Floor and not a plain cast, which rounds towards zero: with a size of 1, X -0.5 belongs to
    // cell -1 and a cast would give 0.
    return {static_cast<int>(std::floor(world.X / size)), static_cast<int>(std::floor(world.Y / size))};
}

Vector3 IdleMinerArena::CellToWorld(Vector2Int cell) const {
    if (Grid) {
        return Grid->CellToWorld(cell);
    }
    const float size = Config ? Config->CellSize : 1.0f;
    // This is the cell's lower-left corner, not its centre: cell (2, -1) at size 1 gives (2, -1,
    // 0).
    return {size * static_cast<float>(cell.X), size * static_cast<float>(cell.Y), 0.0f};
}

IdleMinerArenaConfig::DigDirection IdleMinerArena::Direction() const {
    return ArenaConfig ? ArenaConfig->Direction : IdleMinerArenaConfig::DigDirection::Down;
}

// The surface row itself does not count as above. With the entrance in row 3 and digging down, row
// 4 is above and row 3 is not.
bool IdleMinerArena::IsAboveSurface(Vector2Int cell) const {
    if (!StartPoint) {
        return false;
    }
    const int surfaceRow = WorldToCell(StartPoint->Position()).Y;
    if (Direction() == IdleMinerArenaConfig::DigDirection::Down) {
        return cell.Y > surfaceRow;
    }
    return cell.Y < surfaceRow;
}

bool IdleMinerArena::IsInBounds(Vector2Int cell) const {
    return cell.X >= GridMinX && cell.X <= GridMaxX && cell.Y >= GridMinY && cell.Y <= GridMaxY;
}

// Cells lie column after column. With GridMinX 0, GridMinY -6 and a height of 9, cell (2, -5) is
// column 2, row 1 and so slot 2 * 9 + 1 = 19. The caller has to test the bounds first, because a
// negative difference would wrap to a huge number.
size_t IdleMinerArena::SlotOf(Vector2Int cell) const {
    const size_t column = static_cast<size_t>(cell.X - GridMinX);
    const size_t row = static_cast<size_t>(cell.Y - GridMinY);
    return column * static_cast<size_t>(GridHeight()) + row;
}

// Null means either outside the board or never written to. The questions below treat both alike:
// not reachable, no object, no drops, no worker.
CellInfo* IdleMinerArena::GetCell(Vector2Int cell) const {
    if (!IsInBounds(cell) || CellGrid.empty()) {
        return nullptr;
    }
    return CellGrid[SlotOf(cell)].Get();
}

// The way in for writes. Outside the bounds it warns and returns null, and the setters then drop
// the write.
CellInfo* IdleMinerArena::GetOrCreateCell(Vector2Int cell) {
    if (!IsInBounds(cell) || CellGrid.empty()) {
        Log::Warning(engine::Format("[IdleMinerArena] Cell position {0} out of grid bounds [{1},{2}]-[{3},{4}]",
                                    engine::Format("({0}, {1})", cell.X, cell.Y), GridMinX, GridMinY, GridMaxX,
                                    GridMaxY));
        return nullptr;
    }
    Ref<CellInfo>& slot = CellGrid[SlotOf(cell)];
    if (!slot) {
        slot = New<CellInfo>();
    }
    return slot.Get();
}

void IdleMinerArena::SetCellObject(Vector2Int cell, Handle<IdleMinerObject> object) {
    if (CellInfo* info = GetOrCreateCell(cell)) {
        info->Object = object;
    }
}

// Moves the worker's mark on the board only; the worker's saved position is the caller's business.
// Pass no old cell for a worker that is not on the board yet.
void IdleMinerArena::SetWorkerPosition(int workerIndex, std::optional<Vector2Int> oldCell, Vector2Int newCell) {
    if (oldCell) {
        CellInfo* old = GetCell(*oldCell);
        // The old cell is freed only while it still carries this worker. If worker 1 has stepped
        // in before worker 0's move is recorded, its mark stays.
        if (old && old->WorkerIndex == workerIndex) {
            old->WorkerIndex = -1;
        }
    }
    if (CellInfo* info = GetOrCreateCell(newCell)) {
        info->WorkerIndex = workerIndex;
    }
}

// Worker 0 starts on the entrance, worker 1 one cell to its left, and a higher index one to its
// right: from (5, 3) worker 1 gets (4, 3). Whether the cell is free or on the board is not tested.
Vector2Int IdleMinerArena::GetWorkerSpawnPosition(int workerIndex) const {
    if (!StartPoint) {
        Log::Warning("[IdleMinerArena] StartPoint is null, returning zero position");
        return {};
    }
    const Vector2Int start = WorldToCell(StartPoint->Position());
    if (workerIndex == 1) {
        return start + Vector2Int{-1, 0};
    }
    if (workerIndex > 1) {
        return start + Vector2Int{1, 0};
    }
    return start;
}

void IdleMinerArena::AddDropToCell(Vector2Int cell, Handle<IdleMinerRewardDrop> drop) {
    if (CellInfo* info = GetOrCreateCell(cell)) {
        info->AddDrop(drop);
    }
}

void IdleMinerArena::RemoveDropFromCell(Vector2Int cell, const Handle<IdleMinerRewardDrop>& drop) {
    if (CellInfo* info = GetCell(cell)) {
        info->RemoveDrop(drop);
    }
}

std::vector<Handle<IdleMinerRewardDrop>> IdleMinerArena::GetDropsAt(Vector2Int cell) const {
    const CellInfo* info = GetCell(cell);
    // Returned as a copy, so the caller can collect drops while walking through the list.
    return info ? info->Drops : std::vector<Handle<IdleMinerRewardDrop>>{};
}

// --- Clearing -------------------------------------------------------------------------------------------------------

void IdleMinerArena::OnObjectCleared(Handle<IdleMinerObject> object) {
    if (!object || !ArenaData || !ArenaConfig) {
        return;
    }
    // The record and the board are updated before either event, so listeners that ask the arena
    // already find the object gone. IsReachable is left as it was.
    ArenaData->ClearedObjectIds.insert(object->Id);
    for (const Vector2Int cell : object->OccupiedCells) {
        if (CellInfo* info = GetCell(cell)) {
            info->Object = nullptr;
        }
    }
    ObjectsById.Remove(object->Id);
    // Listeners to the clearing run first, so what they change is in place when availability is
    // announced.
    OnObjectClearedEvent.Raise(object);
    OnAvailabilityChanged.Raise();
}

void IdleMinerArena::SpawnRewardDrop(Handle<IdleMinerObject> clearedObject, const std::string& rewardId,
                                     Ref<IReward> reward) {
    if (!clearedObject || !ArenaData) {
        return;
    }
    DropSystem->SpawnRewardDrop(*clearedObject, RewardPick{rewardId, reward}, ArenaData);
    // A drop blocks its cell until it is collected, so the ores beside it may have lost their only way in.
    OnAvailabilityChanged.Raise();
}

void IdleMinerArena::OnRewardDropCollected(Handle<IdleMinerRewardDrop> drop) {
    // The drop system handles the drop before the event, since a collected drop can open a way
    // through its cell.
    DropSystem->OnRewardDropCollected(drop.Get(), ArenaData);
    OnAvailabilityChanged.Raise();
}

// --- Objects --------------------------------------------------------------------------------------------------------

Handle<IdleMinerObject> IdleMinerArena::GetObjectById(const std::string& id) const {
    // Null for an unknown id and for a cleared object, which is how ArenaInitializer notices
    // processes that have lost theirs.
    const Handle<IdleMinerObject>* object = ObjectsById.Find(id);
    return object ? *object : nullptr;
}

Handle<IdleMinerObject> IdleMinerArena::GetObjectAt(Vector2Int cell) const {
    const CellInfo* info = GetCell(cell);
    return info ? info->Object : nullptr;
}

// A snapshot of the objects still standing; clearing one afterwards does not disturb it.
std::vector<Handle<IdleMinerObject>> IdleMinerArena::GetAllObjects() const {
    std::vector<Handle<IdleMinerObject>> objects;
    for (const auto& [id, object] : ObjectsById) {
        objects.push_back(object);
    }
    return objects;
}

bool IdleMinerArena::IsFinalRewardObject(const Handle<IdleMinerObject>& object) const {
    // The first two tests keep two empty handles from passing as a match.
    return FinalRewardObject && object && FinalRewardObject == object;
}

Handle<engine::Transform> IdleMinerArena::GetObjectsContainer() const {
    // The same parent under which CollectSceneObjects looks, so an object put there is found at
    // the next load.
    return Grid ? Handle<engine::Transform>(Grid->GetTransform()) : Handle<engine::Transform>(GetTransform());
}

// --- Cell questions -------------------------------------------------------------------------------------------------

bool IdleMinerArena::IsCellReachable(Vector2Int cell) const {
    const CellInfo* info = GetCell(cell);
    return info && info->IsReachable;
}

bool IdleMinerArena::IsPositionOccupied(Vector2Int cell) const {
    const CellInfo* info = GetCell(cell);
    return info && info->HasObject();
}

bool IdleMinerArena::HasWorkerAt(Vector2Int cell) const {
    const CellInfo* info = GetCell(cell);
    return info && info->HasWorker();
}

int IdleMinerArena::GetWorkerAt(Vector2Int cell) const {
    const CellInfo* info = GetCell(cell);
    return info ? info->WorkerIndex : -1;
}

// Asks whether a worker could stand here: reachable, with no object, no drop and no other worker.
// The cell of excludeWorkerIndex counts as free, so a worker is not blocked by itself; -1 excludes
// nobody.
bool IdleMinerArena::IsCellAccessible(Vector2Int cell, int excludeWorkerIndex) const {
    const CellInfo* info = GetCell(cell);
    if (!info || !info->IsFree()) {
        return false;
    }
    return !info->HasWorker() || info->WorkerIndex == excludeWorkerIndex;
}

// Tests the four neighbours and not the cell itself, because a worker mines from beside its
// target.
bool IdleMinerArena::IsPositionInteractable(Vector2Int cell, int excludeWorkerIndex) const {
    for (const Vector2Int offset : Directions) {
        if (IsCellAccessible(cell + offset, excludeWorkerIndex)) {
            return true;
        }
    }
    return false;
}

// Looser than IsPositionInteractable: one reachable neighbour is enough, even when a drop or a
// worker occupies it.
bool IdleMinerArena::IsDropAccessible(Vector2Int cell) const {
    for (const Vector2Int offset : Directions) {
        if (IsCellReachable(cell + offset)) {
            return true;
        }
    }
    return false;
}

// For an object covering several cells, a single cell with a reachable neighbour is enough.
bool IdleMinerArena::IsChestAccessible(const Handle<IdleMinerObject>& object) const {
    if (!object || object->OccupiedCells.empty()) {
        return false;
    }
    for (const Vector2Int cell : object->OccupiedCells) {
        if (IsDropAccessible(cell)) {
            return true;
        }
    }
    return false;
}

void IdleMinerArena::SetCellReachable(Vector2Int cell, bool value) {
    if (CellInfo* info = GetOrCreateCell(cell)) {
        info->IsReachable = value;
    }
}

// Null slots are skipped, as a cell never made already counts as unreachable. Objects, drops and
// workers stay in place.
void IdleMinerArena::ClearAllReachability() {
    for (const Ref<CellInfo>& info : CellGrid) {
        if (info) {
            info->IsReachable = false;
        }
    }
}

std::optional<Vector2Int> IdleMinerArena::FindBestFreeCellInRow(int y, int centerX, int excludeWorkerIndex) const {
    std::optional<Vector2Int> best;
    int bestDistance = INT_MAX;
    for (int x = GridMinX; x <= GridMaxX; ++x) {
        if (!IsCellAccessible({x, y}, excludeWorkerIndex)) {
            continue;
        }
        const int distance = std::abs(x - centerX);
        // Strictly less, so a tie goes to the smaller X: around column 5, free cells at 3 and 7
        // give 3.
        if (distance < bestDistance) {
            best = Vector2Int{x, y};
            bestDistance = distance;
        }
    }
    return best;
}

// Scans rows from the given position towards the surface, which is up when digging down, and keeps
// the nearest free cell by horizontal plus vertical distance. Rows on the far side of the start
// are not searched. Empty when no scanned row has a free cell.
std::optional<Vector2Int> IdleMinerArena::FindNearestFreeCellToWorld(Vector3 worldPosition,
                                                                     int excludeWorkerIndex) const {
    if (CellGrid.empty()) {
        return std::nullopt;
    }
    const Vector2Int cell = WorldToCell(worldPosition);
    // A point outside the board is pulled to its edge, so the scan starts on a row that exists.
    const int centerX = std::clamp(cell.X, GridMinX, GridMaxX);
    const int startRow = std::clamp(cell.Y, GridMinY, GridMaxY);
    const int step = Direction() == IdleMinerArenaConfig::DigDirection::Down ? 1 : -1;
    // A board 9 columns wide has at least 4 rows scanned, where they exist, and one of a single
    // column has 1.
    const int alwaysScanned = std::max(GridWidth() / 2, 1);
    std::optional<Vector2Int> best;
    int bestDistance = INT_MAX;
    int scanned = 0;
    for (int y = startRow; y >= GridMinY && y <= GridMaxY; y += step) {
        const std::optional<Vector2Int> candidate = FindBestFreeCellInRow(y, centerX, excludeWorkerIndex);
        if (candidate) {
            // The first hit need not be the nearest. From column 5, a free cell at column 9 in the
            // start row is 4 away, while column 5 one row further is only 1 away and replaces it.
            const int distance = std::abs(candidate->X - centerX) + std::abs(candidate->Y - startRow);
            if (distance < bestDistance) {
                best = candidate;
                bestDistance = distance;
            }
        }
        scanned += 1;
        // Past the minimum, the scan goes on only until some row yields a cell.
        if (scanned >= alwaysScanned && best) {
            break;
        }
    }
    return best;
}

// --- Enumerations ---------------------------------------------------------------------------------------------------

std::vector<Vector2Int> IdleMinerArena::GetAllCellPositions() const {
    std::vector<Vector2Int> cells;
    // Column by column, each from its lowest row. This includes cells never written to, and an
    // empty board yields an empty list.
    for (int x = GridMinX; x <= GridMaxX; ++x) {
        for (int y = GridMinY; y <= GridMaxY; ++y) {
            cells.push_back({x, y});
        }
    }
    return cells;
}

std::vector<Vector2Int> IdleMinerArena::GetReachableCells() const {
    std::vector<Vector2Int> cells;
    for (int x = GridMinX; x <= GridMaxX; ++x) {
        for (int y = GridMinY; y <= GridMaxY; ++y) {
            if (IsCellReachable({x, y})) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

std::vector<Handle<IdleMinerRewardDrop>> IdleMinerArena::GetAllDrops() const {
    std::vector<Handle<IdleMinerRewardDrop>> drops;
    for (int x = GridMinX; x <= GridMaxX; ++x) {
        for (int y = GridMinY; y <= GridMaxY; ++y) {
            // Goes through the cells, so a drop is listed only while it is registered on one.
            // Cells never made add nothing.
            if (const CellInfo* info = GetCell({x, y})) {
                drops.insert(drops.end(), info->Drops.begin(), info->Drops.end());
            }
        }
    }
    return drops;
}

}
