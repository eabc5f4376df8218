#pragma once

#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/IdleMinerArenaConfig.h"
#include "modes/mining/idle_miner_fixture/IdleMinerLaunchTest.h"

#include <string>
#include <vector>

namespace game {

class IdleMinerObject;
class IdleMinerOre;

/// The launch running, and a mine laid out from a map of rows
/// written top first: 'O' an ore, 'R' an obstacle, 'H' a chest, 'F' the final chest, 'S' the entrance (an empty cell),
/// '.' an empty cell. The map's lowest row is y = 0, its first column x = 0; the objects alone set the board's columns.
/// The arena holds the views of both workers.
class IdleMinerTest : public IdleMinerLaunchTest {
protected:
    IdleMinerTest();

    IdleMinerComponent::Model& Model() const { return Miner().ModelData(); }

    /// Spawns the arena of the map; the mine is not started.
    Handle<IdleMinerArena> SpawnArena(const std::vector<std::string>& rows);
    /// Spawns the arena and starts the mine on it; fails the test when the start fails.
    void StartMine(const std::vector<std::string>& rows);
    Handle<IdleMinerObject> ObjectAt(int x, int y) const;
    Handle<IdleMinerOre> OreAt(int x, int y) const;
    /// Puts a worker on a cell, as the mover does.
    void PlaceWorker(int workerIndex, Vector2Int cell) const;

    Ref<IdleMinerArenaConfig> ArenaConfig = New<IdleMinerArenaConfig>();
    Handle<IdleMinerArena> Arena;
};

}
