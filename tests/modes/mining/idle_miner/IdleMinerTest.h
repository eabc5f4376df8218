#pragma once

#include "meta/leagues/LeagueConfig.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/IdleMinerArenaConfig.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "modes/mining/idle_miner/IdleMinerConfig.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

namespace game {

class IdleMinerObject;
class IdleMinerOre;

/// A current profile whose idle-miner launch runs (begun 100 s before Now), and a mine laid out from a map of rows
/// written top first: 'O' an ore, 'R' an obstacle, 'H' a chest, 'F' the final chest, 'S' the entrance (an empty cell),
/// '.' an empty cell. The map's lowest row is y = 0, its first column x = 0; the objects alone set the board's columns.
/// The arena holds the views of both workers.
class IdleMinerTest : public EngineTest {
protected:
    static constexpr int Now = 1772445600;

    IdleMinerTest();
    ~IdleMinerTest() override;

    static void SetClock(int timestamp);
    IdleMinerComponent& Miner() const { return Profile->IdleMiner(); }
    IdleMinerComponent::Model& Model() const { return Miner().ModelData(); }

    /// Spawns the arena of the map; the mine is not started.
    Handle<IdleMinerArena> SpawnArena(const std::vector<std::string>& rows);
    /// Spawns the arena and starts the mine on it; fails the test when the start fails.
    void StartMine(const std::vector<std::string>& rows);
    Handle<IdleMinerObject> ObjectAt(int x, int y) const;
    Handle<IdleMinerOre> OreAt(int x, int y) const;
    /// Puts a worker on a cell, as the mover does.
    void PlaceWorker(int workerIndex, Vector2Int cell) const;

    Ref<IdleMinerConfig> Config = New<IdleMinerConfig>();
    Ref<IdleMinerArenaConfig> ArenaConfig = New<IdleMinerArenaConfig>();
    Ref<LeagueConfig> Leagues = New<LeagueConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> WalletConfig = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
    Handle<IdleMinerArena> Arena;
};

}
