/*
 * Runs scene objects through creation, frames, scene loads and destruction, and compares what
 * their probes wrote with the expected order. Probes append to one shared journal and TakeJournal
 * empties it, so an expectation covers just what happened since the last take; several tests take
 * it once merely to drop the entries of their setup. Hooks on the probes act from inside a
 * callback, where destroying, loading or throwing is hardest to get right.
 */
#include "Probe.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"

namespace engine {

/// Leaves its scene for "Yard" as soon as it is created.
class Redirect final : public Component {
    void WhenCreated() override { Scenes::Load("Yard"); }
};

DESCRIBE(Redirect, Component) {}

namespace {

using LifecycleTest = EngineTest;

// B's Order of -1 puts its creation and start ahead of its parent's, and the inactive C is not
// even created.
TEST_F(LifecycleTest, CallbacksComeInTheirOrder) {
    const Handle<SceneObject> a = Spawn(R"({"Name": "A", "TickingProbe": {},
        "Children": [{"Name": "B", "Probe": {"Order": -1}}, {"Name": "C", "Active": false, "Probe": {}}]})");
    EXPECT_EQ(Probe::TakeJournal(), "B:created B:enabled A:created A:enabled");
    RunFrames();
    EXPECT_EQ(Probe::TakeJournal(), "B:started A:started A:step A:frame A:late A:end");

    Destroy(a);
    // The second Destroy adds nothing to the journal. The object lives on until the clean-up
    // between the late and the end moment, so A still notes "late" but no "end".
    Destroy(a);
    EXPECT_TRUE(a);
    RunFrames();
    EXPECT_EQ(Probe::TakeJournal(), "A:step A:frame A:late B:disabled A:disabled A:destroyed B:destroyed");
    EXPECT_FALSE(a);
}

TEST_F(LifecycleTest, NothingRunsUnderAnInactiveParentAndStartComesOnce) {
    const Handle<SceneObject> parent = Spawn(R"({"Active": false})");
    const Handle<SceneObject> child = Spawn(R"({"Name": "A", "Probe": {}})", parent->GetTransform());
    RunFrames();
    EXPECT_EQ(Probe::TakeJournal(), "");

    // Leaving the inactive parent makes the child active for the first time, so it is created here
    // and not at Spawn. Switching it off and on later brings no second "started".
    child->GetTransform().SetParent(nullptr);
    RunFrames();
    child->SetActive(false);
    child->SetActive(true);
    RunFrames();
    EXPECT_EQ(Probe::TakeJournal(), "A:created A:enabled A:started A:disabled A:enabled");

    DestroyImmediate(Spawn(R"({"Name": "B", "Probe": {"Enabled": false}})"));
    RunFrames();
    EXPECT_EQ(Probe::TakeJournal(), "B:created B:destroyed");
}

TEST_F(LifecycleTest, WhatIsDestroyedBeforeItsFirstFrameNeverStarts) {
    const Handle<SceneObject> parent = Spawn(R"({"Name": "P", "Children": [{"Name": "A", "Probe": {}}]})");
    Destroy(parent);
    const Handle<Probe> b = SpawnWith<Probe>(R"({"Name": "B", "Probe": {}})");
    Destroy(b);
    const Handle<SceneObject> c = Spawn(R"({"Name": "C", "Probe": {}})");
    // Half a second lies beyond the single frame run below, so C still starts.
    Destroy(c, 0.5f);
    const Handle<Probe> d = SpawnWith<Probe>(R"({"Name": "D", "TickingProbe": {}})");
    d->Hook = [d](std::string_view moment) {
        if (moment == "frame" && !d->Friend) {
            d->Friend = SpawnWith<Probe>(R"({"Name": "E", "Probe": {}})");
            // E comes to life after this frame's starts and dies in its clean-up, behind A and B,
            // which were queued earlier.
            Destroy(d->Friend->GetSceneObject());
        }
    };
    Probe::TakeJournal();
    RunFrames();
    EXPECT_EQ(Probe::TakeJournal(), "C:started D:started D:step D:frame E:created E:enabled D:late "
                                    "A:disabled A:destroyed B:disabled B:destroyed E:disabled E:destroyed D:end");
}

TEST_F(LifecycleTest, AnObjectMayDieOrThrowInsideItsOwnCallback) {
    const Handle<Probe> a = Spawn(R"({"Name": "A", "TickingProbe": {}})")->GetComponent<Probe>();
    const Handle<Probe> b = Spawn(R"({"Name": "B", "TickingProbe": {}})")->GetComponent<Probe>();
    RunFrames();
    Probe::TakeJournal();
    // The hook answers every moment, so it runs again for the "disabled" that its own
    // DestroyImmediate causes; the nested call must not repeat any entry.
    a->Hook = [a](std::string_view) { DestroyImmediate(a->GetSceneObject()); };
    b->Hook = [a](std::string_view moment) {
        if (moment == "frame") {
            // The handle is empty by now and using it throws. B loses the rest of this callback
            // but still gets its "late" and "end".
            a->Ring();
        }
    };
    RunFrames();
    EXPECT_EQ(Probe::TakeJournal(), "A:step A:disabled A:destroyed B:step B:frame B:late B:end");
    EXPECT_TRUE(TakeError("gone"));
}

TEST_F(LifecycleTest, ReloadingDestroysTheOldSceneFirstAndSparesWhatIsKept) {
    AddContent("scenes/Yard.json", R"({"Children": [{"Name": "A", "Probe": {"Friend": "B"}},
                                                    {"Name": "B", "Tag": "Boss", "Probe": {}}]})");
    Spawn(R"({"Name": "Kept", "Probe": {}})")->KeepAcrossLoads();
    Scenes::Load("Yard");
    const Handle<Probe> a = Scenes::FindObject("A")->GetComponent<Probe>();
    EXPECT_TRUE(a->Friend == Scenes::FindWithTag("Boss")->GetComponent<Probe>());
    // Runs at B's "disabled" and again at its "destroyed", when A has already heard of its own
    // end, so objects must outlive the whole round of callbacks.
    a->Friend->Hook = [a](std::string_view) { EXPECT_TRUE(a) << "the dying can still reach each other"; };
    Probe::TakeJournal();

    EXPECT_THROW(Scenes::Load("../Yard"), Error);
    Scenes::Load("Yard");
    EXPECT_EQ(Probe::TakeJournal(),
              "A:disabled B:disabled A:destroyed B:destroyed A:created A:enabled B:created B:enabled");
    EXPECT_EQ(Scenes::FindComponents<Probe>(Inactive::Include).size(), 3u) << "templates are not found";
    EXPECT_EQ(Scenes::FindComponent<Probe>()->GetSceneObject().Name(), "Kept");
}

TEST_F(LifecycleTest, AnAsynchronousLoadHappensAtTheStartOfTheNextFrame) {
    AddContent("scenes/Yard.json", R"({"Children": [{"Name": "A", "Probe": {}}]})");
    bool done = false;
    Scenes::LoadAsync("Yard", [&] { done = true; });
    Scenes::LoadAsync("Nowhere", [&] { ADD_FAILURE() << "a load that fails is not done"; });
    EXPECT_FALSE(Scenes::FindObject("A"));
    RunFrames();
    EXPECT_TRUE(done);
    // The load comes before the frame's starts, so A starts in the same frame.
    EXPECT_EQ(Probe::TakeJournal(), "A:created A:enabled A:started");
    EXPECT_TRUE(TakeError("There is no scene \"Nowhere\""));
    EXPECT_EQ(Scenes::CurrentName(), "Yard");
}

TEST_F(LifecycleTest, AnErrorNamesItsComponentAndTheFunctionThatThrew) {
    std::string trace;
    const Subscription watching = Log::OnMessage().Add([&](const LogMessage& message) { trace = message.StackTrace; });
    const Handle<SceneObject> yard = Spawn(R"({"Name": "Yard", "Children": [{"Name": "A", "Probe": {}}]})");
    const Handle<Probe> probe = yard->GetComponentInChildren<Probe>();
    probe->Hook = [probe](std::string_view) { probe->GetTransform().Child(7); };
    RunFrames();
    // A hook left in place would throw again at the next moment, and the subscription writes into
    // a local string, so both are removed before the test ends.
    probe->Hook = nullptr;
    Log::OnMessage().Remove(watching);

    EXPECT_TRUE(TakeError("has no child 7 (in the Probe of Yard/A)"));
    EXPECT_TRUE(trace.starts_with("    at engine::Transform::Child(int)")) << trace;
}

TEST_F(LifecycleTest, AFailedInstantiateLeavesNothingInTheScene) {
    class Undescribed final : public Component {};
    const Handle<SceneObject> original = Spawn(R"({"Name": "A", "Probe": {}, "Children": [{"Name": "B"}]})");
    // A class without DESCRIBE makes the copy fail. It sits on the child, and the search below
    // includes inactive objects, so that a half-built copy would be noticed.
    original->GetTransform().Child(0).AddComponent<Undescribed>();
    EXPECT_THROW(Instantiate(original), Error);
    EXPECT_EQ(Scenes::Roots().size(), 1u);
    EXPECT_EQ(Scenes::FindComponents<Probe>(Inactive::Include).size(), 1u);
}

TEST_F(LifecycleTest, WhatIsMovedUnderADyingObjectHearsOfItsEnd) {
    AddContent("scenes/Empty.json", "{}");
    const Handle<SceneObject> first = Spawn("{}");
    const Handle<Probe> second = SpawnWith<Probe>(R"({"Name": "A", "Probe": {}})");
    const Handle<SceneObject> kept = Spawn(R"({"Name": "Kept", "Probe": {}})");
    kept->KeepAcrossLoads();
    // Hangs the kept object under one that is dying in the same load, so KeepAcrossLoads no longer
    // saves it.
    second->Hook = [first, kept](std::string_view moment) {
        if (moment == "destroyed") {
            kept->GetTransform().SetParent(first->GetTransform());
        }
    };
    Probe::TakeJournal();
    Scenes::Load("Empty");
    EXPECT_EQ(Probe::TakeJournal(), "A:disabled A:destroyed Kept:disabled Kept:destroyed");
}

TEST_F(LifecycleTest, ASceneThatLoadsAnotherWhileItIsCreatedIsNotReported) {
    // Redirect loads Yard while Gate is still being created, so the rest of Gate is given up and
    // Late never writes an entry.
    AddContent("scenes/Gate.json", R"({"Children": [{"Redirect": {}}, {"Name": "Late", "Probe": {}}]})");
    AddContent("scenes/Yard.json", R"({"Children": [{"Name": "A", "Probe": {}}]})");
    std::string reported;
    Scenes::OnLoaded().Add([&](const std::string& name) { reported += name; });
    Scenes::Load("Gate");
    Scenes::OnLoaded().Clear();
    EXPECT_EQ(reported, "Yard");
    EXPECT_EQ(Probe::TakeJournal(), "A:created A:enabled");
}

TEST_F(LifecycleTest, TimeScaleAndStallsGovernTheFixedSteps) {
    // The 60 s are cut to 0.1 s of scaled time, which makes 5 steps of 0.02 s.
    Loop::Frame(60.0);
    EXPECT_EQ(Time::StepCount(), 5u) << "the steps catch up at most a tenth of a second";
    EXPECT_FLOAT_EQ(Time::Delta(), 0.1f);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 60.0f) << "unscaled time is the time that passed";
    EXPECT_FLOAT_EQ(Time::UnscaledNow(), 60.0f);
    Time::SetScale(0.0f);
    RunFrames(10);
    EXPECT_EQ(Time::StepCount(), 5u);
    EXPECT_NEAR(Time::Real(), 60.2, 1e-4);
    Time::SetScale(2.0f);
    // 10 000 frames of 0.02 s at double speed are 400 s, or 20 000 steps on top of the first 5.
    // The exact count shows that rounding loses no step.
    RunFrames(10'000);
    EXPECT_EQ(Time::StepCount(), 20'005u);
}

TEST_F(LifecycleTest, DelayedCallsRepeatAndEndWithTheirComponent) {
    const Handle<Probe> probe = Spawn(R"({"Name": "A", "Active": false, "Probe": {}})")->GetComponent<Probe>();
    probe->CallAfter(0.1f, &Probe::Ring);
    probe->CancelCall(&Probe::Ring);
    EXPECT_FALSE(probe->IsCallPending(&Probe::Ring));
    // Rings at 0.1 s and 0.3 s; the next would come at 0.5 s, after the component's end at 0.4 s.
    // The object is inactive throughout, so no other moment is noted.
    probe->CallRepeating(0.1f, 0.2f, &Probe::Ring);
    Destroy(probe, 0.4f);
    RunSeconds(1.0f);
    EXPECT_EQ(Probe::TakeJournal(), "A:ring A:ring");
}

TEST_F(LifecycleTest, ARestartLeavesNoObjectBehind) {
    const size_t before = Object::LiveCount();
    Spawn(R"({"Probe": {}, "Children": [{"Rect": "Fill", "Probe": {}}]})")->KeepAcrossLoads();
    RunFrames();
    Restart();
    EXPECT_EQ(Object::LiveCount(), before);
}

}
}
