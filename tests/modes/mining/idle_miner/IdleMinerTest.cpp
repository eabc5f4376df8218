/*
 * Turns a text map into the JSON description of an arena, spawns it and runs a mine on it for the
 * idle miner tests. The constructor readies the configuration and profile, SpawnArena stores the
 * new arena in Arena, and StartMine creates the mine on that arena. The cell lookups read Arena,
 * so they need a spawned map, while PlaceWorker goes through IdleMiner::Active and needs a started
 * mine.
 */
#include "modes/mining/idle_miner/IdleMinerTest.h"

#include "engine/format/Format.h"
#include "engine/reflect/Json.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerObject.h"
#include "modes/mining/idle_miner/IdleMinerOre.h"
#include "modes/mining/idle_miner/WorkerMover.h"

namespace game {

IdleMinerTest::IdleMinerTest() {
    // The settings go in before the profile starts and the event activity is refreshed, so both
    // run with the single arena in place.
    Config->StartCoins = 40;
    Config->GemsPerCoinCompensation = 3;
    Config->Arenas = {ArenaConfig};
    StartProfile();
    Miner().RefreshEventActivity();
}

Handle<IdleMinerArena> IdleMinerTest::SpawnArena(const std::vector<std::string>& rows) {
    engine::Json children = engine::Json::MakeArray();
    bool hasFinal = false;
    for (size_t row = 0; row < rows.size(); ++row) {
        // Rows are written top first while y grows upwards: of three rows, row 0 becomes y = 2 and
        // row 2 becomes y = 0.
        const int y = static_cast<int>(rows.size() - 1 - row);
        for (size_t column = 0; column < rows[row].size(); ++column) {
            const char mark = rows[row][column];
            const int x = static_cast<int>(column);
            // The half puts the object at the centre of its cell: column 2 of the lowest row lies
            // at (2.5, 0.5).
            const engine::Json position = engine::Json::MakeArray({x + 0.5, y + 0.5});
            std::string name = engine::Format("Cell{0}_{1}", x, y);
            engine::Json child = engine::Json::MakeObject({{"Position", position}});
            if (mark == 'O') {
                child.Set("IdleMinerOre", engine::Json::MakeObject());
            } else if (mark == 'R') {
                child.Set("IdleMinerObstacle", engine::Json::MakeObject());
            } else if (mark == 'H' || mark == 'F') {
                child.Set("IdleMinerChest", engine::Json::MakeObject());
            } else if (mark == 'S') {
                name = "StartPoint";
            } else {
                // An empty cell spawns no object, and neither does a mark not listed above.
                continue;
            }
            if (mark == 'F') {
                name = "Final";
                hasFinal = true;
            }
            child.Set("Name", name);
            children.Append(child);
        }
    }
    engine::Json workers = engine::Json::MakeArray();
    for (const int index : {0, 1}) {
        workers.Append(engine::Json::MakeObject(
            {{"Name", engine::Format("Worker{0}", index)},
             {"IdleMinerWorkerView", engine::Json::MakeObject({{"WorkerIndex", static_cast<double>(index)}})}}));
    }
    children.Append(engine::Json::MakeObject({{"Name", "Workers"}, {"Children", workers}}));
    engine::Json arena = engine::Json::MakeObject(
        {{"Grid", engine::Json::MakeObject({{"CellSize", engine::Json::MakeArray({1.0, 1.0})}})},
         {"Children", children}});
    // The arena finds its parts by name, so these values must match the names given to the
    // children above.
    engine::Json fields =
        engine::Json::MakeObject({{"Grid", ".:Grid"}, {"StartPoint", "StartPoint"}, {"WorkersContainer", "Workers"}});
    if (hasFinal) {
        fields.Set("FinalRewardObject", "Final");
    }
    arena.Set("IdleMinerArena", fields);
    Arena = SpawnWith<IdleMinerArena>(arena.Dump());
    return Arena;
}

void IdleMinerTest::StartMine(const std::vector<std::string>& rows) {
    SpawnArena(rows);
    IdleMiner::Create(Arena, nullptr);
    // The maps started here have no 'F', so this error is expected and taken off before the test
    // goes on.
    TakeError("FinalRewardObject is not assigned");
    ASSERT_TRUE(IdleMiner::Active);
}

Handle<IdleMinerObject> IdleMinerTest::ObjectAt(int x, int y) const {
    return Arena->GetObjectAt({x, y});
}

Handle<IdleMinerOre> IdleMinerTest::OreAt(int x, int y) const {
    return Cast<IdleMinerOre>(ObjectAt(x, y).Get());
}

void IdleMinerTest::PlaceWorker(int workerIndex, Vector2Int cell) const {
    IdleMiner::Active->Mover->Move(workerIndex, cell, {0, -1});
}

}
