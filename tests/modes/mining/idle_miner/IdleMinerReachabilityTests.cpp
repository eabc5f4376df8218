/*
 * Checks which ores can be mined and where the worker for them stands. A fill from the entrance
 * marks cells as reachable; the query uses those marks, the workers and the drops to answer
 * whether an ore is available, and the placement then picks a cell beside it. If an idle worker
 * holds the only such cell, the placement returns a plan to move it, which changes nothing until
 * the mining controller applies it. Maps are text rows from the top down, with row 0 last, and
 * most tests wall an ore in so that a single neighbour decides the answer.
 */
#include "modes/mining/idle_miner/AccessibilityQuery.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerGame.h"
#include "modes/mining/idle_miner/IdleMinerObject.h"
#include "modes/mining/idle_miner/IdleMinerOre.h"
#include "modes/mining/idle_miner/IdleMinerOrePresetConfig.h"
#include "modes/mining/idle_miner/IdleMinerTest.h"
#include "modes/mining/idle_miner/MiningController.h"
#include "modes/mining/idle_miner/WorkerPlacement.h"

namespace game {
namespace {

using IdleMinerReachabilityTest = IdleMinerTest;

// Looks the query up in the running mine on each call, so StartMine must have come first.
AccessibilityQuery& Query() {
    return *IdleMiner::Active->Accessibility;
}

WorkerPlacement& Placement() {
    return *IdleMiner::Active->Placement;
}

TEST_F(IdleMinerReachabilityTest, InAWalledShaftOnlyTheTopOreIsAvailableUntilItIsCleared) {
    // The open column on the right is cut off from the shaft by the obstacles in column 3. The
    // shaft can only be opened from above, one ore at a time: clearing row 2 frees row 1 but not
    // yet row 0.
    StartMine({"..S..", "RROR.", "RROR.", "RROR."});
    EXPECT_TRUE(Query().IsObjectAvailableToMine(ObjectAt(2, 2)));
    EXPECT_FALSE(Query().IsObjectAvailableToMine(ObjectAt(2, 1)));
    EXPECT_FALSE(Query().IsObjectAvailableToMine(ObjectAt(1, 2))) << "an obstacle never is";
    Arena->OnObjectCleared(ObjectAt(2, 2));
    EXPECT_TRUE(Arena->IsCellReachable({2, 2}));
    EXPECT_TRUE(Query().IsObjectAvailableToMine(ObjectAt(2, 1)));
    EXPECT_FALSE(Query().IsObjectAvailableToMine(ObjectAt(2, 0)));
}

TEST_F(IdleMinerReachabilityTest, ADropIsPassedByTheFillButIsNoPlaceToStand) {
    // The ore at (2, 1) is open only through (3, 1), where a drop lies.
    StartMine({"S....", "RRR.R", "RRO.R", "RRRRR"});
    Arena->AddDropToCell({3, 1}, nullptr);
    // Run again with the drop in place. The fill passes through a cell with a drop, so what lies
    // behind it stays reachable, but no worker may stand there and the ore has no other open side.
    Query().RecomputeReachability();
    EXPECT_TRUE(Arena->IsCellReachable({3, 1}));
    EXPECT_FALSE(Query().IsObjectAvailableToMine(ObjectAt(2, 1)));
    EXPECT_FALSE(Query().CanStartMining(ObjectAt(2, 1)));
}

TEST_F(IdleMinerReachabilityTest, AnOreUnderAnObstacleIsNeverAvailable) {
    StartMine({"S...", "O..R", "...."});
    Ref<IdleMinerOrePresetConfig> wide = New<IdleMinerOrePresetConfig>();
    wide->Size = {2, 1};
    const Handle<IdleMinerOre> ore = OreAt(0, 1);
    ore->ObjectConfig.Preset = wide;
    // The preset was swapped after loading, so the covered cells are worked out again by hand: (0,
    // 1) and now (1, 1) too.
    ore->CalculateOccupiedCells();
    // A second object, an obstacle, shares the ore's right cell.
    const Handle<IdleMinerObject> obstacle =
        SpawnWith<IdleMinerObject>(R"({ "IdleMinerObstacle": {} })")->GetComponent<IdleMinerObject>();
    obstacle->Load({1, 1}, Arena);
    Arena->SetCellObject({1, 1}, obstacle);
    // The ore has open cells around it, so only the obstacle on one of its own cells can make the
    // answer no. The block info is present but lists nothing.
    EXPECT_FALSE(Query().IsObjectAvailableToMine(ore));
    EXPECT_TRUE(Query().GetObjectBlockInfo(ore, -1)->empty());
}

TEST_F(IdleMinerReachabilityTest, AnIdleWorkerOnTheOnlyOpenCellCanStepAside) {
    StartMine({"S...", "RR.R", "RROR", "RRRR"});
    // The ore at (2, 1) is open only above, at (2, 2), where worker 1 stands idle.
    PlaceWorker(1, {2, 2});
    // The strict check counts worker 1 as blocking. The later ones accept the ore because that
    // worker is idle and can step up to row 3.
    EXPECT_FALSE(Query().IsObjectAvailable(ObjectAt(2, 1), -1));
    EXPECT_TRUE(Query().CanMineWithDisplacement(ObjectAt(2, 1)));
    EXPECT_TRUE(Query().IsObjectAvailableToMine(ObjectAt(2, 1)));
    EXPECT_TRUE(Query().CanStartMining(ObjectAt(2, 1)));
}

TEST_F(IdleMinerReachabilityTest, TheBestWorkerMustHaveTheOresLevel) {
    StartMine({"S...", "OOOO", "RRRR"});
    Ref<IdleMinerOrePresetConfig> hard = New<IdleMinerOrePresetConfig>();
    hard->MinWorkerLevel = 3;
    OreAt(2, 1)->ObjectConfig.Preset = hard;
    // Being available is a matter of cells only; starting also needs a worker of the ore's level.
    // Both workers are free at level 1, yet the best free level is 0, because workers below the
    // required 3 are not counted.
    EXPECT_TRUE(Query().IsObjectAvailableToMine(ObjectAt(2, 1)));
    EXPECT_FALSE(Query().CanStartMining(ObjectAt(2, 1)));
    const IdleMinerGame::WorkerAvailabilityInfo info = IdleMinerGame::Active->AnalyzeWorkerAvailability(ObjectAt(2, 1));
    EXPECT_FALSE(info.HasQualifiedWorker);
    EXPECT_FALSE(info.HasFreeQualifiedWorker);
    EXPECT_EQ(info.BestFreeWorkerLevel, 0);
    EXPECT_FALSE(info.ShortestProcess);
    for (const Ref<WorkerState>& worker : Model().Workers) {
        worker->Level = 3;
    }
    EXPECT_TRUE(Query().CanStartMining(ObjectAt(2, 1)));
}

// --- Placement ------------------------------------------------------------------------------------------------------

TEST_F(IdleMinerReachabilityTest, AWorkerGoesBelowAnOreBeforeItsLeftRightOrTop) {
    // All four sides of the ore at (2, 1) are open, so nothing but the order of preference
    // decides.
    StartMine({"S...R", ".....", "..O..", "R...."});
    const PlacementResult result = Placement().FindPositionForWorker(0, ObjectAt(2, 1));
    ASSERT_TRUE(result.Success);
    EXPECT_EQ(result.TargetCell, (Vector2Int{2, 0}));
    EXPECT_FALSE(result.HasDisplacePlan);
}

TEST_F(IdleMinerReachabilityTest, AWideOreOpenOnlyAboveItsRightCellGetsItsWorkerThere) {
    StartMine({"S...R", "RR.RR", "RORRR", "RRRRR"});
    Ref<IdleMinerOrePresetConfig> wide = New<IdleMinerOrePresetConfig>();
    wide->Size = {2, 1};
    const Handle<IdleMinerOre> ore = OreAt(1, 1);
    ore->ObjectConfig.Preset = wide;
    ore->CalculateOccupiedCells();
    // The map put an obstacle on (2, 1), so the cell is handed to the widened ore. The cell above
    // its anchor, (1, 2), is an obstacle, which leaves (2, 2) above the right half.
    Arena->SetCellObject({2, 1}, ore);
    const PlacementResult result = Placement().FindPositionForWorker(0, ore);
    ASSERT_TRUE(result.Success);
    EXPECT_EQ(result.TargetCell, (Vector2Int{2, 2}));
}

TEST_F(IdleMinerReachabilityTest, TheIdleOtherWorkerMovesToTheNearestFreeCellAndTheMinerTakesItsPlace) {
    StartMine({"S....", "RR.RR", "RROR.", "RRRRR"});
    PlaceWorker(1, {2, 2});
    PlaceWorker(0, {0, 3});
    const PlacementResult result = Placement().FindPositionForWorker(0, ObjectAt(2, 1));
    ASSERT_TRUE(result.Success);
    ASSERT_TRUE(result.HasDisplacePlan);
    EXPECT_EQ(result.TargetCell, (Vector2Int{2, 2}));
    EXPECT_EQ(result.Plan.NeighborWorkerIndex, 1);
    EXPECT_EQ(result.Plan.NewCellForNeighbor, (Vector2Int{2, 3}));
    // The search only describes the move; this call carries it out. The position in the model and
    // the worker noted in the arena's cell have to change together, and the miner's old cell must
    // end up empty, which reads as -1.
    IdleMiner::Active->Mining->ApplyPlacement(result, 0, ObjectAt(2, 1));
    EXPECT_EQ(Model().Workers[1]->Position, (Vector2Int{2, 3}));
    EXPECT_EQ(Model().Workers[0]->Position, (Vector2Int{2, 2}));
    EXPECT_EQ(Arena->GetWorkerAt({2, 2}), 0);
    EXPECT_EQ(Arena->GetWorkerAt({2, 3}), 1);
    EXPECT_EQ(Arena->GetWorkerAt({0, 3}), -1);
}

TEST_F(IdleMinerReachabilityTest, AWorkerMovedAsideStaysOnTheSurfaceRowAndNeverGoesUpOntoTheGround) {
    StartMine({"S....", "OOOOO", "RRRRR"});
    PlaceWorker(1, {2, 2});
    PlaceWorker(0, {0, 2});
    const PlacementResult result = Placement().FindPositionForWorker(0, ObjectAt(2, 1));
    ASSERT_TRUE(result.HasDisplacePlan);
    // (1, 2), (3, 2) and (2, 3) are all one step away. The grid reaches above the entrance row, so
    // (2, 3) must be ruled out as above the surface; of the other two the left one is taken.
    EXPECT_EQ(result.Plan.NewCellForNeighbor, (Vector2Int{1, 2})) << "beside it on the surface, not on (2, 3) above";
    EXPECT_TRUE(Arena->IsAboveSurface({2, 3}));
    EXPECT_FALSE(Arena->IsAboveSurface({2, 2}));
}

TEST_F(IdleMinerReachabilityTest, WhenTheNearestFreeCellIsTheMinersOwnTheTwoSwap) {
    // Only the entrance (2, 3) and the cell above the ore, (2, 2), are open; the miner stands on the entrance.
    StartMine({"RRRRR", "RRSRR", "RR.RR", "RRORR", "RRRRR"});
    PlaceWorker(1, {2, 2});
    const PlacementResult result = Placement().FindPositionForWorker(0, ObjectAt(2, 1));
    ASSERT_TRUE(result.Success);
    ASSERT_TRUE(result.HasDisplacePlan);
    EXPECT_EQ(result.Plan.NewCellForNeighbor, (Vector2Int{2, 3}));
    // Each worker enters the cell the other leaves. Clearing an old cell after the other worker
    // was noted there would wipe that entry, so both cells are checked as well as both positions.
    IdleMiner::Active->Mining->ApplyPlacement(result, 0, ObjectAt(2, 1));
    EXPECT_EQ(Arena->GetWorkerAt({2, 3}), 1);
    EXPECT_EQ(Arena->GetWorkerAt({2, 2}), 0);
    EXPECT_EQ(Model().Workers[1]->Position, (Vector2Int{2, 3}));
    EXPECT_EQ(Model().Workers[0]->Position, (Vector2Int{2, 2}));
}

TEST_F(IdleMinerReachabilityTest, AnIdleWorkerWithNowhereToGoMakesThePlacementFail) {
    StartMine({"RRR", "RSR", "ROR", "RRR"});
    PlaceWorker(1, {1, 2});
    // The miner's own cell is an obstacle here, so unlike in the swap above it is no place for
    // worker 1, which has no other free cell around the entrance.
    PlaceWorker(0, {0, 2});
    EXPECT_FALSE(Placement().FindPositionForWorker(0, ObjectAt(1, 1)).Success);
}

}
}
