/*
 * Checks the life of a piece of mining work: started, paused, resumed, sped up, recalculated,
 * completed by a clock tick or caught up after an absence. The tests pass explicit timestamps to
 * the controller, move the clock with SetClock and read the outcome from the model, the arena and
 * the log. The later tests take the plain fixture and start their own maps, in which two ores
 * share a standing cell, to see how workers make way for each other. Listeners are plain
 * functions, so what they see is kept in variables outside the fixtures.
 */
#include "core/services/TimeController.h"
#include "modes/mining/idle_miner/AccessibilityQuery.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/IdleMinerGame.h"
#include "modes/mining/idle_miner/IdleMinerObject.h"
#include "modes/mining/idle_miner/IdleMinerOre.h"
#include "modes/mining/idle_miner/IdleMinerOrePresetConfig.h"
#include "modes/mining/idle_miner/IdleMinerTest.h"
#include "modes/mining/idle_miner/MiningController.h"
#include "modes/mining/idle_miner/MiningProcess.h"
#include "modes/mining/idle_miner/OfflineProcessor.h"
#include "modes/mining/idle_miner/WorkerPlacement.h"
#include "modes/mining/idle_miner/views/IdleMinerWorkerAnimator.h"
#include "modes/mining/idle_miner/views/IdleMinerWorkerView.h"

namespace game {
namespace {

// Shared by the whole run, so the fixture's constructor sets it back to zero before it adds the
// listener.
int completions = 0;

void CountCompletion(Ref<MiningProcess>) {
    completions += 1;
}

/// Two ores side by side under the surface, each of 30 s for a level-1 worker (no rounding, no floor).
class MiningControllerTest : public IdleMinerTest {
protected:
    MiningControllerTest() {
        // Both are zeroed so that durations come through as computed, among them the 11.9 s used
        // further down.
        Config->TimeRoundingStep = 0;
        Config->MinimumMiningTime = 0;
        Preset->BaseTime = 30;
        // The middle row is y = 1, with ores at x = 1, 2 and 4 and an open row above them. The
        // preset is assigned only after the start, so it has to be in place before a test starts
        // work on one of them.
        StartMine({"S.....", "ROOROR", "RRRRRR"});
        for (const int x : {1, 2, 4}) {
            OreAt(x, 1)->ObjectConfig.Preset = Preset;
        }
        completions = 0;
        IdleMiner::Active->Mining->OnMiningCompleted.Add(&CountCompletion);
    }

    MiningController& Mining() const { return *IdleMiner::Active->Mining; }
    // Tests fetch the process while it runs and keep the reference, because a completed one is no
    // longer among the active processes.
    Ref<MiningProcess> ProcessOf(int x) const { return Mining().FindProcessForObject(ObjectAt(x, 1)); }

    Ref<IdleMinerOrePresetConfig> Preset = New<IdleMinerOrePresetConfig>();
};

TEST_F(MiningControllerTest, AProcessCompletesOnTheFirstTickAtItsEndAndClearsTheOre) {
    Mining().Start(ObjectAt(1, 1), 1000);
    const Ref<MiningProcess> process = ProcessOf(1);
    ASSERT_TRUE(process);
    EXPECT_EQ(process->Id.size(), 36u);
    // The id is the ore's cell as text, and the same key is recorded among the cleared objects
    // once the ore is mined out.
    EXPECT_EQ(process->ObjectId, "1_1");
    EXPECT_FLOAT_EQ(process->TotalDuration, 30.0f);
    EXPECT_TRUE(Mining().IsObjectBeingMined(ObjectAt(1, 1)));
    EXPECT_FALSE(IdleMiner::Active->Accessibility->CanStartMining(ObjectAt(1, 1))) << "already being mined";
    // Copied while the work runs, so that the checks after completion do not depend on what is
    // left in the process.
    const int worker = process->WorkerIndex;
    EXPECT_EQ(Model().Workers[static_cast<size_t>(worker)]->CurrentProcessId, process->Id);
    EXPECT_EQ(Model().Workers[static_cast<size_t>(worker)]->Position, (Vector2Int{1, 2})) << "above the ore";

    // The end is the start plus the duration, 1000 + 30 = 1030, so one second earlier the work
    // must still stand.
    SetClock(1029);
    EXPECT_EQ(Model().ActiveProcesses.size(), 1u);
    SetClock(1030);
    EXPECT_TRUE(Model().ActiveProcesses.empty());
    EXPECT_TRUE(process->IsCompleted);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Model().Workers[static_cast<size_t>(worker)]->CurrentProcessId.empty());
    EXPECT_TRUE(Model().Arenas[0]->ClearedObjectIds.contains("1_1"));
    EXPECT_FALSE(ObjectAt(1, 1));
    // Mining an ore out opens its cell, which is how the way to deeper ores is cleared.
    EXPECT_TRUE(Arena->IsCellReachable({1, 1}));
    EXPECT_TRUE(Model().CompletedProcesses.empty());
}

TEST_F(MiningControllerTest, APauseFreezesTheWorkAndAResumeCarriesTheFractionOver) {
    Mining().Start(ObjectAt(1, 1), 1000);
    const Ref<MiningProcess> process = ProcessOf(1);
    SetClock(1010);
    Mining().Stop(process);
    EXPECT_TRUE(process->IsPaused());
    // A paused process gives up its worker but stays in the model, where only the paused lookup is
    // expected to find it.
    EXPECT_EQ(process->WorkerIndex, -1);
    EXPECT_FALSE(Mining().IsObjectBeingMined(ObjectAt(1, 1)));
    EXPECT_EQ(Mining().FindPausedProcessForObject(ObjectAt(1, 1)), process);
    // Ten of the 30 s were done at the pause, so the progress stays at a third however late it is
    // asked for.
    SetClock(5000);
    EXPECT_NEAR(process->GetProgress(5000), 1.0f / 3.0f, 1e-6f);
    EXPECT_EQ(Model().ActiveProcesses.size(), 1u) << "a paused process waits";

    Mining().Start(ObjectAt(1, 1), 5000);
    EXPECT_FALSE(process->IsPaused());
    // A resume sets the start back by the work already done: 5000 - 10 = 4990. The end then falls
    // at 4990 + 30 = 5020, which is 20 s after the resume.
    EXPECT_EQ(process->StartTimestamp, 4990);
    EXPECT_EQ(Model().ActiveProcesses.size(), 1u) << "the same process, resumed";
    SetClock(5019);
    EXPECT_FALSE(process->IsCompleted);
    SetClock(5020);
    EXPECT_TRUE(process->IsCompleted);
}

TEST_F(MiningControllerTest, AResumeByAFasterWorkerRunsOnlyTheRestAtItsSpeed) {
    Mining().Start(ObjectAt(1, 1), 1000);
    const Ref<MiningProcess> process = ProcessOf(1);
    SetClock(1010);
    Mining().Stop(process);
    // Worker levels that make the duration 20 s: 30 / 1.5.
    Preset->TimeReductionPerWorkerLevel = 0.5f;
    // Both workers are raised, so it does not matter which of them the controller picks for the
    // resume.
    for (const Ref<WorkerState>& worker : Model().Workers) {
        worker->Level = 2;
    }
    // What carries over is the share of the work, not its seconds: keeping the 10 s would put the
    // start at 4990.
    Mining().Start(ObjectAt(1, 1), 5000);
    EXPECT_FLOAT_EQ(process->TotalDuration, 20.0f);
    EXPECT_EQ(process->StartTimestamp, 4994) << "a third of 20 s, 6.67, truncated to 6";
}

TEST_F(MiningControllerTest, ASpeedUpOfAWholeSecondDurationCompletesAtOnce) {
    Mining().Start(ObjectAt(1, 1), Now);
    // The 30 s have no fraction, so the speed-up brings the work to its end within this call and
    // no tick is needed.
    Mining().SpeedUp(ProcessOf(1), 12, Now);
    EXPECT_TRUE(Model().ActiveProcesses.empty());
    EXPECT_EQ(completions, 1);
}

TEST_F(MiningControllerTest, ASpeedUpOfAFractionalDurationWaitsForTheNextSecond) {
    Preset->BaseTime = 11.9f;
    Mining().Start(ObjectAt(1, 1), Now);
    const Ref<MiningProcess> process = ProcessOf(1);
    // The end of 11.9 s lies between two whole seconds, so the work is still open at Now and the
    // tick one second later closes it.
    Mining().SpeedUp(process, 12, Now);
    EXPECT_FALSE(process->IsCompleted);
    SetClock(Now + 1);
    EXPECT_TRUE(process->IsCompleted);
}

TEST_F(MiningControllerTest, TheOfflineCatchUpCompletesWhatEndedLastFirstAndRaisesNothing) {
    Mining().Start(ObjectAt(1, 1), 1000);
    Mining().Start(ObjectAt(2, 1), 1005);
    ASSERT_EQ(Model().ActiveProcesses.size(), 2u);
    const Ref<MiningProcess> first = ProcessOf(1);
    const Ref<MiningProcess> second = ProcessOf(2);
    const Ref<IdleMinerWorkerAnimator> animator = IdleMiner::Active->Game->WorkerAnimator;
    ASSERT_TRUE(animator->GetWorkerView(0)->IsWorking());
    ASSERT_TRUE(animator->GetWorkerView(1)->IsWorking());
    // The ends are 1030 and 1035, both before 2000, so the work on the second ore leads the
    // result.
    const std::vector<Ref<MiningProcess>> done = IdleMiner::Active->Offline->Process(2000, 1001);
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0], second);
    EXPECT_EQ(done[1], first);
    // The catch-up hands its completions back as a list and leaves OnMiningCompleted silent.
    EXPECT_EQ(completions, 0);
    for (const Ref<WorkerState>& worker : Model().Workers) {
        EXPECT_TRUE(worker->CurrentProcessId.empty());
    }
    EXPECT_FALSE(animator->GetWorkerView(0)->IsWorking()) << "a freed worker stops swinging at the empty cell";
    EXPECT_FALSE(animator->GetWorkerView(1)->IsWorking());
    EXPECT_EQ(Model().Arenas[0]->ClearedObjectIds.size(), 2u);
}

TEST_F(MiningControllerTest, ReturningFromAPauseCatchesUpAndNotesTheTime) {
    Mining().Start(ObjectAt(1, 1), Now);
    Miner().BeforeSave();
    EXPECT_EQ(Model().LastActiveTimestamp, Now);
    // The time is set on the controller itself, so that the work is completed by the return and
    // not by a tick. An hour is far more than the 30 s it needs.
    TimeController::Instance().SetServerTimestamp(Now + 3600);
    Miner().ReturnAfterLongPause();
    EXPECT_TRUE(Model().ActiveProcesses.empty());
    EXPECT_EQ(Model().LastActiveTimestamp, Now + 3600);
    EXPECT_TRUE(WasLogged("Offline: 1 processes completed"));
}

TEST_F(MiningControllerTest, AProcessWhoseOreIsGoneIsCleanedUpAsAnOrphan) {
    Mining().Start(ObjectAt(1, 1), 1000);
    const Ref<MiningProcess> process = ProcessOf(1);
    // The map is six cells wide and three high, so no object answers to this id when the work
    // ends.
    process->ObjectId = "9_9";
    SetClock(1030);
    EXPECT_TRUE(Model().ActiveProcesses.empty());
    EXPECT_TRUE(process->IsCompleted);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(ObjectAt(1, 1)) << "the ore itself stays";
    EXPECT_TRUE(WasLogged("cleaning up orphan"));
}

TEST_F(MiningControllerTest, AnUpgradedWorkerFinishesTheRestFaster) {
    Mining().Start(ObjectAt(1, 1), Now);
    const Ref<MiningProcess> process = ProcessOf(1);
    SetClock(Now + 15);
    Preset->TimeReductionPerWorkerLevel = 0.5f;
    Model().Workers[static_cast<size_t>(process->WorkerIndex)]->Level = 2;
    // At 15 of 30 s half the work is done. The new duration is 30 / 1.5 = 20 s, half of it is 10
    // s, and the start moves to Now + 15 - 10 = Now + 5.
    Mining().RecalculateForWorker(process->WorkerIndex);
    EXPECT_FLOAT_EQ(process->TotalDuration, 20.0f);
    EXPECT_EQ(process->StartTimestamp, Now + 5) << "half of the work is done";
}

/// On the completion of the ore at (1, 1): completes the one at (2, 1) too and starts on the one at (4, 1).
void CompleteTheOtherAndStartAThird(Ref<MiningProcess> process) {
    // The work ended below is itself a completion, so only the ore at (1, 1) may set off the rest.
    if (process->ObjectId != "1_1") {
        return;
    }
    MiningController& mining = *IdleMiner::Active->Mining;
    const Handle<IdleMinerArena> arena = mining.Arena;
    mining.Complete(mining.FindProcessForObject(arena->GetObjectAt({2, 1})), 1030);
    mining.Start(arena->GetObjectAt({4, 1}), 1030);
}

TEST_F(MiningControllerTest, AProcessEndedByAListenerDuringTheTickIsNotCompletedTwice) {
    Mining().Start(ObjectAt(2, 1), 1000);
    Mining().Start(ObjectAt(1, 1), 1000);
    // The checks below look at worker 0, so the work that the listener ends must be the one he
    // holds.
    ASSERT_EQ(ProcessOf(2)->WorkerIndex, 0);
    Mining().OnMiningCompleted.Add(&CompleteTheOtherAndStartAThird);
    // Both works end at this tick. While it runs, the listener ends the one at (2, 1) and its
    // worker goes to the ore at (4, 1); completing the old process again would wipe the id of his
    // new one.
    SetClock(1030);
    const Ref<MiningProcess> third = ProcessOf(4);
    ASSERT_TRUE(third);
    EXPECT_FALSE(third->IsCompleted);
    EXPECT_EQ(third->WorkerIndex, 0) << "the worker freed by the listener's completion";
    EXPECT_EQ(Model().Workers[0]->CurrentProcessId, third->Id) << "not cleared by a second completion";
    EXPECT_FALSE(WasLogged("cleaning up orphan"));
}

using WorkerPlacementTest = IdleMinerTest;

/// What the ore at (2, 1) could answer at the arena's last availability change.
bool shaftOreLastShownAvailable = false;

// Asks during the event itself, so the stored answer is the one a listener gets at that moment.
void NoteShaftOre() {
    const Handle<IdleMinerObject> ore = IdleMiner::Active->Arena->GetObjectAt({2, 1});
    shaftOreLastShownAvailable = IdleMiner::Active->Accessibility->IsObjectAvailableToMine(ore);
}

TEST_F(WorkerPlacementTest, ABusyNeighbourStepsToAnotherSideOfItsOwnOreAndKeepsMining) {
    // The ore at (2, 1) is open only above, at (2, 2), beside the ore at (3, 2), which is open at (2, 2) and (3, 3).
    StartMine({"S....", "RR..R", "RR.OR", "RRORR", "RRRRR"});
    MiningController& mining = *IdleMiner::Active->Mining;
    mining.Start(ObjectAt(3, 2), Now);
    ASSERT_EQ(Model().Workers[0]->Position, (Vector2Int{2, 2}));
    // Kept to show that the step aside goes on with the same process and does not begin a new one.
    const std::string process = Model().Workers[0]->CurrentProcessId;
    ASSERT_FALSE(process.empty());

    EXPECT_TRUE(IdleMiner::Active->Accessibility->CanStartMining(ObjectAt(2, 1)));
    // Worker 0 has to leave the shared cell (2, 2) for (3, 3) before worker 1 can stand there.
    mining.Start(ObjectAt(2, 1), Now);
    EXPECT_EQ(Model().Workers[0]->Position, (Vector2Int{3, 3}));
    EXPECT_EQ(Model().Workers[0]->CurrentProcessId, process);
    EXPECT_EQ(Model().Workers[1]->Position, (Vector2Int{2, 2}));
    EXPECT_EQ(Model().ActiveProcesses.size(), 2u);
}

TEST_F(WorkerPlacementTest, ABusyNeighbourWhoseOreHasNoOtherSideBlocksTheStart) {
    // Unlike the map above, (3, 3) is rock here, so the ore at (3, 2) can be mined only from (2,
    // 2).
    StartMine({"S....", "RR.RR", "RR.OR", "RRORR", "RRRRR"});
    MiningController& mining = *IdleMiner::Active->Mining;
    mining.Start(ObjectAt(3, 2), Now);
    ASSERT_EQ(Model().Workers[0]->Position, (Vector2Int{2, 2}));
    EXPECT_FALSE(IdleMiner::Active->Accessibility->CanStartMining(ObjectAt(2, 1)));
    // Started in spite of the refusal: the call must add no process and leave the first one
    // running.
    mining.Start(ObjectAt(2, 1), Now);
    EXPECT_EQ(Model().ActiveProcesses.size(), 1u);
}

TEST_F(WorkerPlacementTest, TheOresAreToldWhenAWorkerTakesOrLeavesTheirOnlyWayIn) {
    // The ore at (2, 1) is open only at (2, 2), where a worker mining the ore at (3, 2) must stand.
    StartMine({"S....", "RR.RR", "RR.OR", "RRORR", "RRRRR"});
    Arena->OnAvailabilityChanged.Add(&NoteShaftOre);
    MiningController& mining = *IdleMiner::Active->Mining;
    mining.Start(ObjectAt(3, 2), Now);
    EXPECT_FALSE(shaftOreLastShownAvailable) << "a busy worker whose ore has no other side stands on its way in";
    mining.Stop(mining.FindProcessForObject(ObjectAt(3, 2)));
    EXPECT_TRUE(shaftOreLastShownAvailable) << "an idle worker can step aside";
    mining.Start(ObjectAt(3, 2), Now);
    EXPECT_FALSE(shaftOreLastShownAvailable) << "resumed, it stands there busy again";
}

}
}
