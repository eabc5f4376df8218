/*
 * Runs an animator on a small spawned figure and checks what shows from outside: the current
 * state, the transforms that clips move, and the notes left by events and behaviours. The fixture
 * writes the controller as content and spawns the figure from it; a test then sets parameters or
 * calls Play, lets frames pass and reads the result. Later tests drive a ClipPlayer, which plays
 * clips without states. The expected numbers follow from the key times and rest poses in the JSON.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Content.h"
#include "engine/assets/ContentCheck.h"
#include "engine/math/Color.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace engine {

/// Has a field of each kind, and notes the events that it gets.
class Puppet final : public Component {
public:
    Color Tint;
    int Count = 0;
    std::string Mood = "calm";
    Ref<AnimationClip> Picture;
    std::string Notes;

    void Note(const std::string& text) { Notes += text + " "; }
    void Vanish() { SetActive(false); }
};

DESCRIBE(Puppet, Component) {
    FIELD(Tint);
    FIELD(Count);
    FIELD(Mood);
    FIELD(Picture).Optional();
    // Clip events call a method by its described name, so the events in the JSON reach Note and
    // Vanish only while these are listed.
    METHOD(Note);
    METHOD(Vanish);
}

// Writes into the same Notes as the clip events, so that entries, exits and events show in one
// order. It relies on a Puppet beside the Animator.
class NotingBehaviour final : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int) override {
        animator.GetComponent<Puppet>()->Note("+" + state.Id.Name());
    }

    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int) override {
        animator.GetComponent<Puppet>()->Note("-" + state.Id.Name());
    }
};

DESCRIBE(NotingBehaviour, StateBehaviour) {}

namespace {

// Body rests at Y 2 and Arm at 10 degrees. Offset and Turn tracks add to these, so a Turn of 60
// shows as 70.
constexpr std::string_view Figure = R"({
    "Puppet": {}, "Animator": "Figure",
    "Children": [{ "Name": "Body", "Position": [1, 2], "Children": [{ "Name": "Arm", "Rotation": 10 }] }] })";

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        // Must be added before the spawn, since Figure names it. The figure starts in Idle. The
        // question mark permits the figure to lack a Tail. The extra layer rests in the empty None
        // and leaves the arm alone until Wave is played.
        AddContent("configs/Figure.json", R"({ "$type": "AnimatorController",
            "Parameters": { "IsMoving": false, "Gear": 0, "AttackSpeed": 1, "Die": "Trigger" },
            "States": {
                "Idle": { "Transitions": ["Move if IsMoving && Gear < 2"] },
                "Move": {
                    "Clip": { "Length": 0.4, "Loop": true, "Tracks": { "Body:Offset.Y": [0, 1, 0], "Tail?:Turn": 5 } },
                    "Transitions": [{ "To": "Idle", "When": "!IsMoving", "ExitTime": 1 }] },
                "Attack": {
                    "Clip": { "Tracks": { "Body/Arm:Turn": [[0, 0], [1, 100]] },
                              "Events": [[0, "Note", "start"], [0.5, "Note", "hit"], [1, "Note", "end"]] },
                    "SpeedParameter": "AttackSpeed", "Next": "Idle", "Behaviours": [{ "$type": "NotingBehaviour" }] },
                "Dead": { "Clip": { "Tracks": { "Body:Offset.Y": -4 }, "Events": [[0.5, "Vanish"], [0.5, "Note", "late"]] } } },
            "AnyState": [{ "To": "Dead", "When": "Die", "Fade": 0.2 }],
            "Layers": [{ "States": { "None": {}, "Wave": { "Clip": { "Tracks": { "Body/Arm:Turn": 70 } } } } }] })");
        object = Spawn(Figure);
        animator = object->GetComponent<Animator>();
        puppet = object->GetComponent<Puppet>();
        body = object->GetTransform().Find("Body");
    }

    float ArmAngle() const { return body->Child(0).LocalEulerAngles().Z; }

    Handle<SceneObject> object;
    Handle<Animator> animator;
    Handle<Puppet> puppet;
    Handle<Transform> body;
};

TEST_F(AnimatorTest, ConditionsAndExitTimesChooseTheState) {
    animator->SetBool("IsMoving", true);
    animator->SetInteger("Gear", 2);
    RunFrames(3);
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
    animator->SetInteger("Gear", 1);
    RunSeconds(0.5f);
    // The keys 0, 1, 0 spread over 0.4 s peak at 0.2 s. After 0.5 s the second round is 0.1 s old
    // and halfway up: 2 + 0.5.
    EXPECT_NEAR(body->LocalPosition().Y, 2.5f, 1e-3f);

    // The clip moves only Y, so this X must survive, while Y returns to its rest value of 2 and
    // not to this 0.
    body->SetLocalPosition({7, 0, 0});
    animator->SetBool("IsMoving", false);
    // An exit time of 1 waits for the end of the round in progress. The state is now brought to
    // 0.7 s, and its second round ends at 0.8 s.
    RunSeconds(0.2f);
    EXPECT_TRUE(animator->CurrentState().IsName("Move"));
    RunSeconds(0.1f);
    EXPECT_TRUE(animator->CurrentState().IsName("Idle"));
    EXPECT_EQ(body->LocalPosition(), Vector3(7, 2, 0));
}

TEST_F(AnimatorTest, EventsComeOnceInOrderAndAReplayExitsBeforeItEnters) {
    animator->UpdateMode = AnimatorUpdate::FixedStep;
    animator->SetFloat("AttackSpeed", 2.0f);
    animator->Play("Attack");
    RunSeconds(0.2f);
    animator->Play("Attack");
    RunSeconds(0.1f);
    // The last key at 1 s and a speed of 2 give 0.5 s. Playing the current state again without a
    // start time did not restart it, so after 0.3 s the clip stands at 0.6 and the arm at 10 + 60.
    EXPECT_FLOAT_EQ(animator->CurrentState().Length, 0.5f);
    EXPECT_NEAR(ArmAngle(), 70.0f, 1e-2f);
    EXPECT_EQ(std::exchange(puppet->Notes, ""), "+Attack start hit ");

    // An explicit start time does restart the state. The two speeds multiply: 0.2 s x 2.5 x 2
    // covers the whole clip with the event at its very end, and Next then leads to Idle.
    animator->Play("Attack", Animator::AnyLayer, 0.0f);
    animator->PlaybackSpeed = 2.5f;
    RunSeconds(0.2f);
    EXPECT_EQ(puppet->Notes, "-Attack +Attack start hit end -Attack ");
    EXPECT_NEAR(ArmAngle(), 10.0f, 1e-3f);
}

TEST_F(AnimatorTest, ATriggerFadesFromThePoseOnShowAndDeactivationStartsOver) {
    RunFrames();
    animator->SetTrigger("Die");
    RunSeconds(0.1f);
    // Taking the transition uses up the trigger. Halfway through the fade of 0.2 s, Y is midway
    // between 2 and 2 - 4.
    EXPECT_FALSE(animator->GetBool("Die"));
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_NEAR(body->LocalPosition().Y, 0.0f, 1e-3f);

    animator->SetInteger("Gear", 3);
    // Both events of Dead lie at 0.5. Vanish comes first, and the deactivation must keep the late
    // Note from arriving.
    RunSeconds(0.5f);
    EXPECT_FALSE(object->IsActiveSelf());
    EXPECT_EQ(puppet->Notes, "");
    object->SetActive(true);
    RunFrames();
    EXPECT_EQ(animator->GetInteger("Gear"), 0);
    EXPECT_EQ(body->LocalPosition().Y, 2.0f);
}

TEST_F(AnimatorTest, ManualAndUnscaledUpdatesAndLayers) {
    animator->UpdateMode = AnimatorUpdate::Manual;
    animator->Play("Attack", 0, 0.6f);
    RunSeconds(0.2f);
    // The frames before this changed nothing in Manual mode. The events at 0 and 0.5 lie before
    // the start at 0.6 and are not sent.
    animator->Update(0.0f);
    EXPECT_NEAR(ArmAngle(), 70.0f, 1e-3f);
    EXPECT_EQ(puppet->Notes, "+Attack ");

    animator->UpdateMode = AnimatorUpdate::Unscaled;
    Time::SetScale(0.0f);
    // Wave is found in the second layer without naming it. Attack runs on beneath it from 0.6 to
    // 0.8, but the arm shows Wave's 10 + 70 in place of 10 + 80.
    animator->Play("Wave");
    RunSeconds(0.2f);
    EXPECT_NEAR(animator->CurrentState().NormalizedTime, 0.8f, 1e-3f);
    EXPECT_NEAR(ArmAngle(), 80.0f, 1e-3f);

    animator->Play("Nonsense");
    EXPECT_TRUE(WasLogged("Nonsense"));
}

TEST_F(AnimatorTest, ACrowdHasItsOwnBehavioursAndAllocatesNothing) {
    std::vector<Handle<Animator>> crowd;
    for (int index = 0; index < 200; ++index) {
        crowd.push_back(Instantiate(animator));
    }
    EXPECT_NE(crowd[0]->GetBehaviours<NotingBehaviour>().at(0), crowd[1]->GetBehaviours<NotingBehaviour>().at(0));
    RunFrames(2);
    const AllocationCounter allocations;
    for (const Handle<Animator>& member : crowd) {
        // IsMoving is false, so the members also return to Idle within the counted second.
        member->CrossFade("Move", 0.1f);
    }
    RunSeconds(1.0f);
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(AnimatorTest, BadContentIsRefused) {
    // In turn: an absent Next state, an unknown parameter, a track for an absent child without the
    // question mark, key times that run backwards, and no states.
    for (const std::string states : {R"({ "A": { "Next": "B" } })", R"({ "A": { "Transitions": ["A if Unknown"] } })",
                                     R"({ "A": { "Clip": { "Tracks": { "Head:Turn": 1 } } } })",
                                     R"({ "A": { "Clip": { "Tracks": { "Turn": [[1, 0], [0, 1]] } } } })", "{}"}) {
        EXPECT_THROW(Templates::Parse(R"({ "Animator": { "Controller": { "States": )" + states + "} } }"), Error)
            << states;
    }
}

TEST_F(AnimatorTest, TheContentCheckFindsEventsThatNothingCanReceive) {
    AddContent("configs/Wave.json", R"({"$type": "AnimationClip", "Events": [[0, "Vanish"], [1, "Vanesh"]]})");
    AddContent("templates/Lamp.json", R"({"ClipPlayer": {"Clip": {"Events": [[0, "Nte", "on"]]}}})");
    // Keeps only the folder that AddContent writes to, so that nothing but the two misspelt names
    // is counted. Vanish passes, as Puppet describes it.
    Content::SetFolders({Content::Folders().back()});
    EXPECT_EQ(ContentCheck::Run().Errors, 2);
    EXPECT_TRUE(TakeError("configs/Wave.json: Events: No component has a described method Vanesh"));
    EXPECT_TRUE(TakeError("templates/Lamp.json: Events: No component has a described method Nte"));
}

TEST_F(AnimatorTest, ClipPlayerAnimatesFieldsOfEveryKindAndKeepsTheLastPose) {
    AddContent("configs/Blank.json", R"({ "$type": "AnimationClip" })");
    const Handle<SceneObject> lamp = Spawn(R"({ "Puppet": {}, "Children": [{ "Name": "Glow" }],
        "ClipPlayer": { "Clips": { "Show": { "Length": 1, "Tracks": {
            "Puppet.Tint": ["#000000", "#ff0000"], "Count": [0, 10], "Mood": [[0, "calm"], [0.4, "wild"]],
            "Picture": [null, "Blank"], "Glow:Active": [true, false], "Scale": [[0, 1], [1, [3, 5], "InQuad"]] } } } } })");
    const Handle<ClipPlayer> player = lamp->GetComponent<ClipPlayer>();
    const Handle<Puppet> fields = lamp->GetComponent<Puppet>();
    EXPECT_FALSE(player->Play("Hide"));
    EXPECT_TRUE(player->Play("Show"));
    RunSeconds(0.5f);
    // Numbers and colours are interpolated, while Mood jumps at its key. InQuad turns 0.5 into
    // 0.25, so Scale is 1 + 2 x 0.25 and 1 + 4 x 0.25.
    EXPECT_NEAR(fields->Tint.R, 0.5f, 1e-3f);
    EXPECT_EQ(fields->Count, 5);
    EXPECT_EQ(fields->Mood, "wild");
    EXPECT_TRUE(lamp->GetTransform().LocalScale().IsNear({1.5f, 2.0f, 1.0f}));
    RunSeconds(0.5f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(fields->Picture);
    EXPECT_FALSE(lamp->GetTransform().Child(0).GetSceneObject().IsActiveSelf());
}

/// Tracks whose keys lie at the same times share one search for the moment; another ease or key count does not.
TEST_F(AnimatorTest, TracksOfOneTimingAndOfAnotherPlayTogether) {
    const Handle<SceneObject> lamp = Spawn(R"({ "Puppet": {},
        "ClipPlayer": { "Clips": { "Show": { "Length": 1, "Ease": "Linear", "Tracks": {
            "Offset.X": [[0, 0], [1, 10]], "Offset.Y": [[0, 0], [1, 20]], "Count": [[0, 0], [1, 100, "InQuad"]],
            "Scale": [[0, 1], [0.5, 3], [1, 1]] } } } } })");
    lamp->GetComponent<ClipPlayer>()->Play("Show");
    RunSeconds(0.7f);
    const Vector3 position = lamp->GetTransform().LocalPosition();
    // Reading the moment back from X checks the other tracks at the same instant. At 0.7, Count is
    // 100 x 0.49 = 49 and Scale is 3 - 4 x 0.2 = 2.2.
    const float moment = position.X / 10.0f;
    EXPECT_NEAR(moment, 0.7f, 0.05f);
    EXPECT_FLOAT_EQ(position.Y, 2.0f * position.X);
    EXPECT_NEAR(lamp->GetComponent<Puppet>()->Count, 100.0f * moment * moment, 0.5f);
    EXPECT_NEAR(lamp->GetTransform().LocalScale().X, 3.0f - 4.0f * (moment - 0.5f), 1e-3f);
}
}
TEST_F(AnimatorTest, AStallPlaysAnUnscaledLoopOnlyAsFarAsTheScaledClockWould) {
    const Handle<SceneObject> lamp = Spawn(R"({ "Puppet": {}, "ClipPlayer": { "Unscaled": true,
        "Clip": { "Length": 0.05, "Loop": true, "Events": [[0.01, "Note", "blink"]] } } })");
    const Handle<Puppet> notes = lamp->GetComponent<Puppet>();
    RunFrames();
    notes->Notes.clear();
    // Sixty seconds span 1200 rounds of 0.05 s; two blinks mean an advance of only about 0.1 s.
    Loop::Frame(60.0);
    EXPECT_EQ(notes->Notes, "blink blink ") << "a minute's stall must not blink twelve hundred times at once";
}

}
