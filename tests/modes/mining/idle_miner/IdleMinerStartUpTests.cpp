/*
 * Checks what a launch rebuilds from the saved model: the arena record, worker places and levels,
 * and running or paused processes. It also covers the mining time of an ore, the label drawn over
 * it and the fade of a collected chest. Saved data is written into the model before StartMine, as
 * the start reads it; the two failing starts call IdleMiner::Create directly and expect an error
 * and no active mine. Effects that take time are driven by RunFrames or RunSeconds.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "modes/mining/idle_miner/ArenaInitializer.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerAnimUtils.h"
#include "modes/mining/idle_miner/IdleMinerChest.h"
#include "modes/mining/idle_miner/IdleMinerElementUI.h"
#include "modes/mining/idle_miner/IdleMinerGame.h"
#include "modes/mining/idle_miner/IdleMinerOre.h"
#include "modes/mining/idle_miner/IdleMinerOrePresetConfig.h"
#include "modes/mining/idle_miner/IdleMinerTest.h"
#include "modes/mining/idle_miner/IdleMinerWorker.h"
#include "modes/mining/idle_miner/MiningController.h"
#include "modes/mining/idle_miner/MiningProcess.h"

namespace game {
namespace {

using IdleMinerStartUpTest = IdleMinerTest;

TEST_F(IdleMinerStartUpTest, AFreshLaunchStartsOnOneArenaRecordWithTwoWorkersAtTheEntrance) {
    StartMine({"OS.", "..O"});
    ASSERT_EQ(Model().Arenas.size(), 1u);
    EXPECT_EQ(Model().Arenas[0]->ConfigIndex, 0);
    EXPECT_EQ(Model().CurrentArenaIndex, 0);
    EXPECT_EQ(Model().Workers[0]->Position, (Vector2Int{1, 1}));
    // The cell left of the entrance holds an ore on this map, and worker 1 is still put there: the
    // starting place is counted from the entrance.
    EXPECT_EQ(Model().Workers[1]->Position, (Vector2Int{0, 1}));
    EXPECT_EQ(Arena->GetWorkerAt({1, 1}), 0);
    // Compares the handles, not the contents. The worker must share the model's state, or upgrades
    // and moves made through it would not be saved.
    EXPECT_EQ(IdleMinerGame::Active->Workers[1]->State(), Model().Workers[1]) << "the saved state itself";
    EXPECT_FALSE(IdleMinerGame::Active->AreAllWorkersBusy());
}

TEST_F(IdleMinerStartUpTest, AWorkerSavedOnTheCellZeroZeroStaysThere) {
    ArenaInitializer::InitializeWorkerStates(Miner());
    // PlaceAt also sets the placed mark. The position alone would not do, because (0, 0) is also
    // what a worker that was never placed holds.
    Model().Workers[1]->PlaceAt({0, 0});

    StartMine({"OS.", "..O"});

    EXPECT_EQ(Model().Workers[1]->Position, (Vector2Int{0, 0}));
    EXPECT_EQ(Arena->GetWorkerAt({0, 0}), 1);
    EXPECT_EQ(Model().Workers[0]->Position, (Vector2Int{1, 1})) << "the unplaced worker starts at the entrance";
    EXPECT_TRUE(Model().Workers[0]->IsPlaced);
}

TEST(WorkerStateTest, AnOlderSaveWithoutThePlacedMarkIsPlacedAnywhereButAtZeroZero) {
    // Without the mark, a position other than (0, 0) is the only evidence of a placement. A worker
    // from such a save that really stood on (0, 0) is therefore taken for unplaced.
    WorkerState state;
    EXPECT_FALSE(state.WasPlaced());
    state.Position = {2, 0};
    EXPECT_TRUE(state.WasPlaced());
}

TEST_F(IdleMinerStartUpTest, AllWorkersTakeTheHighestSavedLevel) {
    // The levels are evened out upwards, so 1 and 3 become 3 and 3, and no saved upgrade is lost.
    // With the list emptied below, the same call makes two new unlocked workers.
    for (const auto& [first, second, expected] : std::vector<std::tuple<int, int, int>>{{1, 3, 3}, {1, 1, 1}}) {
        Model().Workers[0]->Level = first;
        Model().Workers[1]->Level = second;
        ArenaInitializer::InitializeWorkerStates(Miner());
        EXPECT_EQ(Model().Workers[0]->Level, expected);
        EXPECT_EQ(Model().Workers[1]->Level, expected);
    }
    Model().Workers.clear();
    ArenaInitializer::InitializeWorkerStates(Miner());
    ASSERT_EQ(Model().Workers.size(), 2u);
    EXPECT_TRUE(Model().Workers[1]->IsUnlocked);
}

TEST_F(IdleMinerStartUpTest, AConfigurationWithoutArenasLeavesNoRunningMine) {
    Config->Arenas.clear();
    SpawnArena({"S.", "OO"});
    IdleMiner::Create(Arena, nullptr);
    EXPECT_FALSE(IdleMiner::Active);
    EXPECT_TRUE(TakeError("IdleMinerConfig.Arenas is empty"));
    EXPECT_EQ(Model().Arenas.size(), 1u) << "the first record is made before the check";
}

TEST_F(IdleMinerStartUpTest, ASavedArenaIndexPastTheRecordsLeavesNoRunningMine) {
    Model().Arenas.push_back(New<ArenaData>());
    // One record exists, so index 0 is the only valid one. The start gives up on the bad index and
    // does not fall back to another arena.
    Model().CurrentArenaIndex = 4;
    SpawnArena({"S.", "OO"});
    IdleMiner::Create(Arena, nullptr);
    EXPECT_FALSE(IdleMiner::Active);
    EXPECT_TRUE(TakeError("CurrentArenaIndex (4) >= Arenas.Count (1)"));
}

TEST_F(IdleMinerStartUpTest, SavedProcessesReconnectTheRunningOneShowsProgressAndThePausedOneNothing) {
    Ref<MiningProcess> running = New<MiningProcess>();
    running->Id = "running";
    running->ObjectId = "0_0";
    running->WorkerIndex = 0;
    running->StartTimestamp = Now - 5;
    running->TotalDuration = 10;
    Ref<MiningProcess> paused = New<MiningProcess>();
    paused->Id = "paused";
    paused->ObjectId = "1_0";
    paused->StartTimestamp = Now - 50;
    // Stopped after 5 of its 10 seconds. Without the stop time, the 50 seconds since its start
    // would count as finished on loading.
    paused->StopTimestamp = Now - 45;
    paused->TotalDuration = 10;
    Model().ActiveProcesses = {running, paused};
    // The link is stored on both sides: the process names its worker and the worker names its
    // process.
    Model().Workers[0]->CurrentProcessId = "running";
    StartMine({"S.", "OO"});
    EXPECT_TRUE(WasLogged("Reconnected 2 active processes, 0 failed"));
    EXPECT_EQ(IdleMiner::Active->Mining->GetByWorker(0), running);
    EXPECT_TRUE(IdleMiner::Active->Initializer->PendingVisuals);
    // Processes are reconnected during the start, but their visuals wait for a countdown of
    // frames. Three frames leave them pending, the fourth restores them, and -1 then means that no
    // countdown is running.
    RunFrames(3);
    EXPECT_TRUE(IdleMiner::Active->Initializer->PendingVisuals);
    RunFrames(1);
    EXPECT_FALSE(IdleMiner::Active->Initializer->PendingVisuals) << "restored on the fourth frame";
    EXPECT_EQ(IdleMiner::Active->Initializer->VisualsDelayFrames, -1);
}

TEST_F(IdleMinerStartUpTest, TheMiningTimeGrowsWithTheOreAndShrinksWithTheWorker) {
    StartMine({"S.", "OR"});
    const Handle<IdleMinerOre> ore = OreAt(0, 0);
    Ref<IdleMinerOrePresetConfig> preset = New<IdleMinerOrePresetConfig>();
    ore->ObjectConfig.Preset = preset;
    struct Case {
        int OreLevel;
        int WorkerLevel;
        float RoundingStep;
        float PresetFloor;
        float Seconds;
    };
    // Default values: base 10 s, growth 0.2, reduction 0.1, floor 5 s. A level-3 ore needs a level-3 worker.
    for (const Case& test : {Case{1, 1, 10, -1, 10}, Case{3, 3, 10, -1, 20}, Case{5, 5, 10, -1, 30},
                             Case{3, 3, 5, -1, 15}, Case{3, 5, 5, -1, 15}, Case{3, 5, 0, -1, 14.4f / 1.21f}}) {
        ore->ObjectConfig.Level = test.OreLevel;
        Config->TimeRoundingStep = test.RoundingStep;
        preset->MinMiningTime = test.PresetFloor;
        EXPECT_NEAR(ore->GetMiningTime(test.WorkerLevel), test.Seconds, 1e-3f)
            << "ore " << test.OreLevel << ", worker " << test.WorkerLevel << ", step " << test.RoundingStep;
    }
    // A computed 3.2 s: the configuration's floor, unless the preset gives its own.
    ore->ObjectConfig.Level = 1;
    preset->BaseTime = 3.2f;
    Config->TimeRoundingStep = 0;
    EXPECT_FLOAT_EQ(ore->GetMiningTime(1), 5.0f);
    // Zero is a floor of its own and replaces the configured 5 seconds; it does not mean unset.
    preset->MinMiningTime = 0;
    EXPECT_FLOAT_EQ(ore->GetMiningTime(1), 3.2f);
    ore->ObjectConfig.Preset = nullptr;
    EXPECT_FLOAT_EQ(ore->GetMiningTime(1), 10.0f) << "a plain ore";
}

// --- The ore's label and the fade -----------------------------------------------------------------------------------

/// A label as the ore template has it.
class IdleMinerElementUITest : public IdleMinerTest {
protected:
    // The references are paths from the label's root, with the component after the colon, so they
    // must match the names under Children. The level text and the lock both sit under Back and
    // disappear with it.
    Handle<IdleMinerElementUI> Label = SpawnWith<IdleMinerElementUI>(R"({
        "Canvas": { "Mode": "World" }, "Rect": { "Size": [100, 100] },
        "IdleMinerElementUI": { "Canvas": ".:Canvas", "LevelBackRoot": "Back", "LevelText": "Back/Level:Text",
          "LockIcon": "Back/Lock", "ProgressBarRoot": "Bar", "ProgressBarFill": "Bar/Fill:Image", "TimeRoot": "Time",
          "TimeText": "Time/Text:Text" },
        "Children": [
          { "Name": "Back", "Children": [ { "Name": "Level", "Text": { "Text": "" } }, { "Name": "Lock" } ] },
          { "Name": "Bar", "Children": [ { "Name": "Fill", "Image": {} } ] },
          { "Name": "Time", "Children": [ { "Name": "Text", "Text": { "Text": "" } } ] } ] })");

    // Reads the object's own flag and ignores its parents, so a child can count as shown under a
    // hidden parent. That is why the tests check Back separately from the lock inside it.
    bool Shown(const char* path) const { return Label->GetTransform().Find(path)->GetSceneObject().IsActiveSelf(); }
};

TEST_F(IdleMinerElementUITest, ALockedOreShowsTheLockAndTheBackAndACollectedIdleOneShowsNothing) {
    EXPECT_FALSE(Shown("Bar"));
    EXPECT_FALSE(Shown("Time"));
    Label->RefreshAvailability(false, 3);
    EXPECT_TRUE(Shown("Back/Lock"));
    EXPECT_FALSE(Shown("Back/Level"));
    EXPECT_TRUE(Shown("Back"));
    Label->ShowRewardCollected();
    EXPECT_FALSE(Shown("Back"));
    EXPECT_FALSE(Label->GetSceneObject().IsActiveSelf()) << "the whole canvas hides";
}

TEST_F(IdleMinerElementUITest, TheFillGlidesToItsTargetAtFiveUnitsASecond) {
    Label->RefreshAvailability(true, 2);
    Label->OnMiningStarted();
    EXPECT_TRUE(Shown("Bar"));
    Label->SetMiningProgress(1.0f);
    // At 5 units a second, 0.1 seconds fill about half; the wide tolerance allows for whole
    // frames. After 0.22 seconds in all the glide would have passed 1, so it must stop exactly at
    // the target.
    RunSeconds(0.1f);
    EXPECT_NEAR(Label->CurrentProgressDisplay, 0.5f, 0.1f);
    RunSeconds(0.12f);
    EXPECT_FLOAT_EQ(Label->CurrentProgressDisplay, 1.0f);
    EXPECT_FLOAT_EQ(Label->ProgressBarFill->FillAmount(), 1.0f);
}

TEST_F(IdleMinerStartUpTest, AChestFadesOutAndIsGoneAfterHalfASecond) {
    StartMine({"S.", "HR"});
    const Handle<IdleMinerChest> chest = Cast<IdleMinerChest>(ObjectAt(0, 0).Get());
    ASSERT_TRUE(chest);
    const Handle<engine::SpriteRenderer> renderer = chest->GetSceneObject().AddComponent<engine::SpriteRenderer>();
    chest->SpriteRenderer = renderer;
    IdleMinerGame::Active->CollectChest(chest);
    // The chest is recorded as cleared when it is collected, before the fade begins, so a save
    // made during the fade already has it.
    EXPECT_TRUE(Model().Arenas[0]->ClearedObjectIds.contains("0_0"));
    chest->OnRewardsCollected();
    RunSeconds(0.3f);
    ASSERT_TRUE(chest);
    EXPECT_LT(renderer->Color.A, 0.6f);
    // 0.6 seconds have now passed, more than the half second of the fade. The handle turns false
    // once its object is destroyed, so the renderer's colour can only be read before this point.
    RunSeconds(0.3f);
    EXPECT_FALSE(chest);
}

}
}
