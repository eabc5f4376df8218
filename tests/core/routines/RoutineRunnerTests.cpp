/*
 * Covers the helpers that run coroutines over frames: the global, battle and meta runners, and the
 * stepper that is advanced by hand. Tests launch routines whose callbacks append text to the
 * fixture's Notes, then run frames and compare the text, so one string shows both what ran and in
 * which order. The rest concerns endings: cancelling, destroying the host, replacing a battle,
 * loading a scene, and failures inside a step or a completion.
 */
#include "core/routines/BattleRoutineHelper.h"
#include "core/routines/IterateEnumerators.h"
#include "core/routines/MetaRoutineHelper.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace game {
namespace {

// Speaks before it yields, so a routine with times 1 has spoken in its first step but needs
// another to finish. With times 0 it ends without yielding and never touches the callback.
Routine Say(Callback say, int times) {
    for (int i = 0; i < times; ++i) {
        say();
        co_yield NextFrame;
    }
}

Routine Sequence(Routine first, Routine second) {
    // Yielding a routine runs it to its end before this one goes on, so the second starts only
    // after the first is done.
    co_yield std::move(first);
    co_yield std::move(second);
}

Routine Fail() {
    Throw("broken step");
    // Never reached, but it makes the function a coroutine. Without it, Fail would throw at the
    // call itself instead of inside the runner's step.
    co_return;
}

class RoutineRunners : public EngineTest {
protected:
    Callback Note(std::string text) {
        // Keeps its own copy of the text, but points at the fixture for Notes, so the callback
        // must not run after the test has ended.
        return [this, text] { Notes += text; };
    }

    /// The frames that pass until something is noted; -1 when nothing is.
    int FramesUntilNoted() {
        for (int frames = 0; frames < 50; ++frames) {
            // Looked at before a frame is run, so 0 means that the callback ran inside the
            // launching call. The exchange also clears Notes for the next measurement.
            if (!std::exchange(Notes, "").empty()) {
                return frames;
            }
            RunFrames();
        }
        return -1;
    }

    std::string Notes;
};

TEST_F(RoutineRunners, EachDelayFollowsItsOwnClock) {
    BattleRoutineHelper::Create();
    BattleRoutineHelper::InvokeWithDelay(Note("x"), 0.05f);
    EXPECT_EQ(FramesUntilNoted(), 3);
    // A delay of 0 fires at once on the battle runner, while the general runner below takes one
    // frame for the same delay.
    BattleRoutineHelper::InvokeWithDelay(Note("x"), 0);
    EXPECT_EQ(FramesUntilNoted(), 0);
    RoutineHelper::InvokeWithDelay(Note("x"), 0);
    EXPECT_EQ(FramesUntilNoted(), 1);
    MetaRoutineHelper::InvokeWithFrameDelay(Note("x"), 0);
    EXPECT_EQ(FramesUntilNoted(), 0);

    // Stays at 0 for the rest of the test. The two scaled delays therefore remain stalled and
    // cannot disturb the later counts, while real time and frame counts go on.
    Time::SetScale(0);
    BattleRoutineHelper::InvokeWithDelay(Note("x"), 0.05f);
    MetaRoutineHelper::InvokeWithDelay(Note("x"), 0.05f);
    EXPECT_EQ(FramesUntilNoted(), -1);
    RoutineHelper::InvokeWithDelayRealtime(Note("x"), 0.05f);
    EXPECT_EQ(FramesUntilNoted(), 3);
    RoutineHelper::LaunchRoutineWithCompletion(Wait::Realtime(0.07f), Note("x"));
    EXPECT_EQ(FramesUntilNoted(), 4);
    RoutineHelper::InvokeWithFrameDelay(Note("x"), 2);
    EXPECT_EQ(FramesUntilNoted(), 2);
}

TEST_F(RoutineRunners, UntilWaitsWhileItsConditionHolds) {
    bool isSet = true;
    BattleRoutineHelper::Create();
    // Waits as long as the condition is true, the reverse of what the name suggests.
    // WaitActionComplete goes the other way and finishes once its condition is true.
    RoutineHelper::LaunchRoutineWithCompletion(Wait::Until([&] { return isSet; }), Note("until "));
    BattleRoutineHelper::WaitActionComplete([&] { return isSet; }, Note("at once "));
    RoutineHelper::WaitActionComplete([&] { return !isSet; }, Note("polled"));
    RunFrames(3);
    // The condition of the second launch already held, so it completed without a frame. The other
    // two still wait for isSet to change.
    EXPECT_EQ(Notes, "at once ");
    isSet = false;
    RunFrames();
    EXPECT_EQ(Notes, "at once until polled");
}

TEST_F(RoutineRunners, AFailureCompletesThenLogsThenTells) {
    Log::OnMessage().Add(Note("logged "));
    RoutineHelper::OnException.Add(Note("told "));
    RoutineHelper::LaunchRoutineWithCompletion(Sequence(Say(Note("step "), 1), Fail()), Note("completed "));
    RunFrames(3);
    // The completion runs even though the routine failed, and before the error is logged. Code
    // that must act on success alone cannot rely on the completion.
    EXPECT_EQ(std::exchange(Notes, ""), "step completed logged told ");
    EXPECT_TRUE(TakeError("broken step"));

    // With a frame delay of 0 the completion throws inside this call. The error is logged and
    // reported and does not reach the caller.
    RoutineHelper::InvokeWithFrameDelay([] { Throw("broken completion"); }, 0);
    EXPECT_EQ(Notes, "logged told ");
    EXPECT_TRUE(TakeError("broken completion"));
}

TEST_F(RoutineRunners, AStoppedRoutineNeverCompletes) {
    const Handle<RoutineHelper> doomedHost = SceneObject::Create("Doomed")->AddComponent<RoutineHelper>();
    const Handle<RoutineHelper> otherHost = SceneObject::Create("Other")->AddComponent<RoutineHelper>();
    // Four callbacks with equal delays, ended in different ways: by cancelling, by destroying the
    // host, by stopping the meta runner, and not at all.
    RoutineHelper::CancelRoutine(RoutineHelper::InvokeWithDelay(Note("cancelled "), 0.1f));
    RoutineHelper::InvokeWithDelay(Note("orphaned "), 0.1f, doomedHost);
    MetaRoutineHelper::InvokeWithDelay(Note("stopped "), 0.1f);
    MetaRoutineHelper::InvokeWithDelay(Note("hosted elsewhere"), 0.1f, otherHost);
    // Stops only what runs on the meta runner's own host; the callback launched on another host
    // survives.
    MetaRoutineHelper::StopRoutines();
    Destroy(doomedHost->GetSceneObject());
    RunSeconds(0.2f);
    EXPECT_EQ(Notes, "hosted elsewhere");
}

TEST_F(RoutineRunners, BattleRoutinesEndWithTheirBattleAndGlobalOnesOutliveTheScene) {
    // Without a battle the launch returns an empty result and drops the callback, even with a
    // delay of 0 that would otherwise fire at once.
    EXPECT_FALSE(BattleRoutineHelper::InvokeWithDelay(Note("no battle "), 0));
    BattleRoutineHelper::Create();
    const Handle<RoutineHelper> first = BattleRoutineHelper::Instance;
    BattleRoutineHelper::InvokeWithDelay(Note("first battle "), 0.02f);
    // A second Create replaces the runner, and the callback still waiting on the first is lost
    // with it.
    BattleRoutineHelper::Create();
    RunFrames(2);
    EXPECT_FALSE(first);

    RoutineHelper::InvokeWithDelay(Note("global"), 0.1f);
    AddContent("scenes/Bare.json", "{}");
    Scenes::Load("Bare");
    // Loading a scene ended the battle runner, so this launch is refused, while the global delay
    // started before the load still completes.
    EXPECT_FALSE(BattleRoutineHelper::LaunchRoutine(Say(Note("unloaded "), 1)));
    RunSeconds(0.2f);
    EXPECT_EQ(Notes, "global");
}

TEST_F(RoutineRunners, ACompletionMayEndTheRunnerThatCallsIt) {
    BattleRoutineHelper::Create();
    int completed = 0;
    const auto exitBattle = [&completed] {
        BattleRoutineHelper::StopRoutines();
        // Touches the captured counter after the runner has been stopped, so the callable must
        // stay alive until it returns, even though its routine has already ended.
        ++completed;
    };
    BattleRoutineHelper::InvokeWithDelay(exitBattle, 0.05f);
    // Due at the same moment as the first. Once that one has stopped the runner, this one must not
    // fire, which keeps the count at 1.
    BattleRoutineHelper::InvokeWithDelay(exitBattle, 0.05f);
    RunSeconds(0.2f);
    EXPECT_EQ(completed, 1);
}

TEST_F(RoutineRunners, WaitingInFixedStepsAllocatesNothing) {
    BattleRoutineHelper::Create();
    BattleRoutineHelper::InvokeWithDelay({}, 10.0f);
    BattleRoutineHelper::WaitActionComplete([] { return false; }, {});
    // Lets the first steps allocate what they need before counting begins. Both waits outlast the
    // test: one needs 10 seconds and the other never ends.
    RunSeconds(0.2f);
    const AllocationCounter allocations;
    RunSeconds(0.5f);
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(RoutineRunners, RoutinesSteppedByHandNestAndFailAlone) {
    IterateEnumerators routines;
    // With nothing to step, the answer is false at once.
    EXPECT_FALSE(routines.Iterate());
    routines.Add({New<EnumeratorWithCompletion>(Fail(), Note("!")),
                  New<EnumeratorWithCompletion>(Sequence(Say({}, 0), Say(Note("a"), 2)), Note("."))});
    std::vector<Routine> plain;
    plain.push_back(Say(Note("b"), 1));
    routines.Add(std::move(plain));
    while (routines.Iterate()) {
        Notes += "|";
    }
    // A bar marks a call that left work to do. The first prints b, added last but stepped before
    // the failing routine, then the exclamation mark of that routine's completion; the empty Say
    // uses up the step of the other. Two calls print a, and the last completes with a dot and
    // returns false, so no bar follows.
    EXPECT_EQ(Notes, "b!|a|a|.");
    EXPECT_TRUE(TakeError("broken step"));
}

TEST_F(RoutineRunners, AWaitSteppedByHandCountsAsOneStep) {
    IterateEnumerators routines;
    routines.Add({New<EnumeratorWithCompletion>(Wait::InFixedUpdate(0.01f))});
    // The hand stepper has no fixed steps to wait for, so the wait takes a single call whatever
    // its length, and an error naming the unsupported step is logged.
    EXPECT_TRUE(routines.Iterate());
    EXPECT_FALSE(routines.Iterate());
    EXPECT_TRUE(TakeError("NextFixedStep"));
}

}
}
