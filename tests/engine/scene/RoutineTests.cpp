/*
 * Checks how routines wait, nest, stop and fail. The small coroutines at the top ring the
 * fixture's probe before or after a wait, so the journal tells how far each one came, while the
 * handle tells whether it still runs.
 */
#include "Probe.h"

#include "engine/scene/Time.h"

namespace engine {
namespace {

Routine RingAfter(Handle<Probe> probe, WaitInstruction wait) {
    co_yield wait;
    probe->Ring();
}

Routine RingAround(Handle<Probe> probe, Routine inner) {
    probe->Ring();
    co_yield std::move(inner);
    probe->Ring();
}

Routine Do(Callback work) {
    work();
    co_return;
}

class Worker final : public virtual Object {
public:
    Routine Work() {
        co_yield WaitSeconds(0.1f);
        ++Done;
    }

    int Done = 0;
};

class RoutineTest : public EngineTest {
protected:
    // Members are initialized before this body, so the probe already exists. The frame lets it
    // start, and the take drops those entries from the journal.
    RoutineTest() {
        RunFrames();
        Probe::TakeJournal();
    }

    const Handle<Probe> _probe = Spawn(R"({"Name": "A", "Probe": {}})")->GetComponent<Probe>();
};

TEST_F(RoutineTest, EachWaitFollowsItsClock) {
    // At this scale a frame of 0.02 s advances scaled time by 0.005 s: a fixed step takes 4 frames
    // and 0.1 s takes 20, while 0.1 real seconds take 5.
    Time::SetScale(0.25f);
    const std::pair<WaitInstruction, int> cases[] = {
        {NextFixedStep, 4}, {NextFrame, 1}, {EndOfFrame, 1}, {WaitSeconds(0.1f), 20}, {WaitRealSeconds(0.1f), 5}};
    for (const auto& [wait, expectedFrames] : cases) {
        const RoutineHandle routine = _probe->StartRoutine(RingAfter(_probe, wait));
        int frames = 0;
        for (; routine.IsRunning() && frames < 100; ++frames) {
            RunFrames();
        }
        EXPECT_EQ(frames, expectedFrames);
    }
}

TEST_F(RoutineTest, OneThatEndsInItsFirstStepGivesNoHandle) {
    EXPECT_FALSE(_probe->StartRoutine(RingAround(_probe, Do([] {}))));
    EXPECT_EQ(Probe::TakeJournal(), "A:ring A:ring");
}

TEST_F(RoutineTest, StoppingFromInsideANestedRoutineEndsTheOuterOneToo) {
    // The inner routine stops its own caller while that one waits for it, so the second ring never
    // comes.
    _probe->StartRoutine(RingAround(_probe, Do([this] { _probe->StopAllRoutines(); })));
    RunFrames();
    EXPECT_EQ(Probe::TakeJournal(), "A:ring");
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    const RoutineHandle routine = _probe->StartRoutine(RingAfter(_probe, WaitSeconds(1.0f)));
    _probe->SetEnabled(false);
    EXPECT_TRUE(routine.IsRunning());
    _probe->SetActive(false);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, AnErrorEndsOnlyItsOwnRoutine) {
    _probe->StartRoutine(RingAfter(nullptr, NextFrame));
    _probe->StartRoutine(RingAfter(_probe, NextFrame));
    RunFrames();
    EXPECT_TRUE(TakeError("empty"));
    EXPECT_EQ(Probe::TakeJournal(), "A:ring");
}

TEST_F(RoutineTest, AMethodKeepsItsObjectUntilItEnds) {
    Ref<Worker> worker = New<Worker>();
    const Handle<Worker> handle = worker;
    _probe->StartRoutine(worker->Work());
    // The running routine now holds the last reference. Its wait of 0.1 s is 5 frames, so the
    // worker is alive after 2 and gone after 6.
    worker = nullptr;
    RunFrames(2);
    EXPECT_TRUE(handle);
    RunFrames(4);
    EXPECT_FALSE(handle);
}

}
}
