/*
 * Checks the arena's grid: its bounds, the cells of objects, workers and drops, depth, and
 * restored clears. Maps are drawn as text rows from the top down, so the last string is row 0 and
 * a character's index is its column; S is the entrance, O an ore and R an obstacle. StartMine
 * brings up a running mine from such a map, while SpawnArena leaves the Load call to the test.
 * Settings and saved records that loading reads must therefore be in place first; afterwards the
 * tests change the arena directly and read back its cells and the saved model.
 */
#include "meta/rewards/kinds/GoldReward.h"
#include "modes/mining/idle_miner/AccessibilityQuery.h"
#include "modes/mining/idle_miner/CellInfo.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerObject.h"
#include "modes/mining/idle_miner/IdleMinerOre.h"
#include "modes/mining/idle_miner/IdleMinerOrePresetConfig.h"
#include "modes/mining/idle_miner/IdleMinerTest.h"
#include "modes/mining/idle_miner/MiningController.h"
#include "modes/mining/idle_miner/drops/IdleMinerRewardDrop.h"
#include "modes/mining/idle_miner/drops/IdleMinerRewardDropConfig.h"
#include "modes/mining/idle_miner/drops/RewardByWeightWithId.h"

namespace game {
namespace {

using IdleMinerArenaTest = IdleMinerTest;

/// What the ore below the first one could answer at the arena's last availability change.
bool lowerOreLastShownAvailable = false;

// A plain function has nowhere else to leave its result than the file-level flag. Because it asks
// from inside the event, it catches an arena that tells its listeners before its own cells are up
// to date.
void NoteLowerOre() {
    const Handle<IdleMinerObject> lower = IdleMiner::Active->Arena->GetObjectAt({1, 1});
    lowerOreLastShownAvailable = IdleMiner::Active->Accessibility->IsObjectAvailableToMine(lower);
}

TEST_F(IdleMinerArenaTest, TheBoundsCoverTheObjectsAndTheEntranceRowWithFiveRowsOfMargin) {
    // Objects on rows 0 to 9 and columns 2 to 7, the entrance on row 12.
    std::vector<std::string> rows(13, "........");
    rows[0] = "....S...";
    rows[3] = "..OOOOOO";
    for (int row = 4; row <= 12; ++row) {
        rows[static_cast<size_t>(row)] = "..R....R";
    }
    // Rows run from 0 - 5 = -5 to 12 + 5 = 17, and both ends count, which gives 23. Columns get no
    // margin. The baseline is the highest row with an object, 9, not the entrance row.
    SpawnArena(rows)->Load(Config, New<ArenaData>(), ArenaConfig);
    EXPECT_EQ(Arena->GridMinX, 2);
    EXPECT_EQ(Arena->GridMaxX, 7);
    EXPECT_EQ(Arena->GridMinY, -5);
    EXPECT_EQ(Arena->GridMaxY, 17);
    EXPECT_EQ(Arena->GridHeight(), 23);
    EXPECT_EQ(Arena->GetOriginalBaselineY(), 9);
    EXPECT_EQ(Arena->GetOriginalMaxDepth(), 9);
}

TEST_F(IdleMinerArenaTest, AnObjectIsNamedByItsAnchorAndCoversItsRectangleColumnByColumn) {
    SpawnArena({"S", "O"});
    Ref<IdleMinerOrePresetConfig> preset = New<IdleMinerOrePresetConfig>();
    preset->Size = {2, 3};
    const Handle<IdleMinerOre> ore = Arena->GetComponentInChildren<IdleMinerOre>();
    ore->ObjectConfig.Preset = preset;
    // The anchor is the floor of the position: -6.5 gives row -7, where cutting off the fraction
    // would give -6. From there the size of 2 by 3 extends right and up.
    ore->GetTransform().SetPosition({4.5f, -6.5f, 0.0f});
    Arena->Load(Config, New<ArenaData>(), ArenaConfig);
    EXPECT_EQ(ore->Id, "4_-7");
    const std::vector<Vector2Int> cells{{4, -7}, {4, -6}, {4, -5}, {5, -7}, {5, -6}, {5, -5}};
    EXPECT_EQ(ore->OccupiedCells, cells);
    EXPECT_EQ(Arena->GetObjectAt({5, -5}), Handle<IdleMinerObject>(ore));
    EXPECT_EQ(ore->GetSceneObject().Name(), "Cell0_0_4_-7");
}

TEST_F(IdleMinerArenaTest, ACellWithOnlyTheExcludedWorkerIsAccessibleAndADropBlocksIt) {
    StartMine({"S..", "OOO"});
    Arena->SetWorkerPosition(1, std::nullopt, {2, 1});
    EXPECT_TRUE(Arena->IsCellAccessible({2, 1}, 1));
    EXPECT_FALSE(Arena->IsCellAccessible({2, 1}, 0));
    // A null handle still counts as a drop, so the cell is blocked without building a real one.
    Arena->AddDropToCell({2, 1}, nullptr);
    EXPECT_TRUE(Arena->GetCell({2, 1})->HasDrops());
    EXPECT_FALSE(Arena->IsCellAccessible({2, 1}, 1));
    EXPECT_FALSE(Arena->IsCellAccessible({9, 9}, -1)) << "outside the bounds";
}

TEST_F(IdleMinerArenaTest, WorkersSpawnOnTheEntranceAndBesideIt) {
    StartMine({".S.", "OOO"});
    // Index 0 gets the entrance, 1 the cell to its left and 2 the one to its right. The position
    // is computed from the index alone, so it can be asked for a third worker though the test
    // reads only two from the model.
    EXPECT_EQ(Arena->GetWorkerSpawnPosition(0), (Vector2Int{1, 1}));
    EXPECT_EQ(Arena->GetWorkerSpawnPosition(1), (Vector2Int{0, 1}));
    EXPECT_EQ(Arena->GetWorkerSpawnPosition(2), (Vector2Int{2, 1}));
    EXPECT_EQ(Model().Workers[0]->Position, (Vector2Int{1, 1}));
    EXPECT_EQ(Model().Workers[1]->Position, (Vector2Int{0, 1}));
    EXPECT_EQ(Arena->GetWorkerAt({0, 1}), 1);
}

TEST_F(IdleMinerArenaTest, DepthCountsRowsDugBelowTheSurfaceAndNeverFalls) {
    // Rows 0 to 3 of ores, the surface (row 3) the highest.
    StartMine({"S...", "OOOO", "OOOO", "OOOO", "OOOO"});
    EXPECT_EQ(Arena->GetOriginalBaselineY(), 3);
    // Depth is the baseline minus the cleared row: 3 - 1 = 2. Clearing row 2 next would give 1, so
    // the stored maximum stays, and row 0 raises it to 3.
    Arena->OnObjectCleared(ObjectAt(0, 1));
    EXPECT_EQ(Model().Arenas[0]->CurrentDepth, 2);
    EXPECT_EQ(Miner().Depth(), 2);
    Arena->OnObjectCleared(ObjectAt(1, 2));
    EXPECT_EQ(Miner().Depth(), 2) << "above the deepest point";
    Arena->OnObjectCleared(ObjectAt(2, 0));
    EXPECT_EQ(Miner().Depth(), 3);
}

TEST_F(IdleMinerArenaTest, DugUpwardsDepthCountsFromTheLowestRow) {
    // Must be set before StartMine, since loading picks the baseline by direction. Dug upwards it
    // is the lowest ore row, 1, and clearing row 7 gives 7 - 1 = 6.
    ArenaConfig->Direction = IdleMinerArenaConfig::DigDirection::Up;
    std::vector<std::string> rows(10, "O");
    rows.push_back("S");
    // The entrance on row 0, ores on rows 1 to 10.
    StartMine(rows);
    EXPECT_EQ(Arena->GetOriginalBaselineY(), 1);
    Arena->OnObjectCleared(ObjectAt(0, 7));
    EXPECT_EQ(Miner().Depth(), 6);
}

TEST_F(IdleMinerArenaTest, AClearedIdComesBackClearedAndItsCellsReachable) {
    Ref<ArenaData> record = New<ArenaData>();
    record->ClearedObjectIds = {"1_1"};
    // The record goes in before the start so that loading finds it. Its id "1_1" is column and row
    // of the ore in the middle of the map.
    Model().Arenas.push_back(record);
    StartMine({".S.", "ROR", "OOO"});
    EXPECT_FALSE(ObjectAt(1, 1)) << "gone from its cell";
    EXPECT_FALSE(Arena->GetObjectById("1_1"));
    EXPECT_TRUE(Arena->IsCellReachable({1, 1}));
    EXPECT_TRUE(WasLogged("restored 1 cleared cells"));
    EXPECT_TRUE(IdleMiner::Active->Accessibility->IsObjectAvailableToMine(ObjectAt(1, 0)));
}

TEST_F(IdleMinerArenaTest, ADropNeedsAReachableNeighbourNotAReachableCell) {
    StartMine({"S..", "ROR", "RRR"});
    EXPECT_TRUE(Arena->IsDropAccessible({1, 1})) << "the cell above is reachable";
    // The flag is forced by hand, as the fill could not get here: the cell has obstacles left and
    // right and an uncleared ore above.
    Arena->SetCellReachable({1, 0}, true);
    EXPECT_FALSE(Arena->IsDropAccessible({1, 0})) << "reachable itself, but no neighbour is";
}

TEST_F(IdleMinerArenaTest, TheOresAreToldAgainOnceADropLiesOnTheirWayIn) {
    // A shaft: the upper ore's loot lands on the lower ore's only open neighbour.
    Config->RewardDropConfig = New<IdleMinerRewardDropConfig>();
    const Handle<IdleMinerRewardDrop> goldTemplate = SpawnWith<IdleMinerRewardDrop>(
        R"({ "Name": "GoldDrop", "Position": [50, 50],
             "IdleMinerRewardDrop": { "SerializedReward": { "$type": "GoldReward", "Amount": 1 } } })");
    Config->RewardDropConfig->Templates = {goldTemplate};
    const Ref<IdleMinerOrePresetConfig> preset = New<IdleMinerOrePresetConfig>();
    preset->DropPreset = New<RewardByWeightWithId>();
    preset->DropPreset->Rewards = {{1.0f, New<GoldReward>(50), "gold"}};
    StartMine({".S.", "ROR", "ROR", "RRR"});
    // The ores exist only once the mine has started, so the preset with the loot is attached
    // afterwards but before mining begins.
    OreAt(1, 2)->ObjectConfig.Preset = preset;
    Arena->OnAvailabilityChanged.Add(&NoteLowerOre);

    IdleMiner::Active->Mining->Start(ObjectAt(1, 2), Now);
    IdleMiner::Active->Mining->SpeedUp(IdleMiner::Active->Mining->FindProcessForObject(ObjectAt(1, 2)), 0, Now);
    ASSERT_EQ(Arena->GetDropsAt({1, 2}).size(), 1u);
    // Clearing the upper ore alone would open the lower one. The last notice must therefore come
    // after the drop has landed, or the listener would be left with a stale yes.
    EXPECT_FALSE(lowerOreLastShownAvailable) << "the drop blocks the only cell beside it";

    Arena->GetDropsAt({1, 2}).front()->Collect();
    RunFrames();
    EXPECT_TRUE(lowerOreLastShownAvailable);
}

}
}
