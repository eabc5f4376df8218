/*
 * Plays animation sequences written as JSON on small spawned objects and checks what they have
 * done after a given time. Play builds an owner with a few children, starts its Default sequence
 * and leaves object, player and sequence in the fixture for the test to use. Time moves just when
 * a test runs frames or seconds, so halfway states can be checked exactly. The cases go from
 * finding targets and laying out the timeline to single clips, completion, and the values and text
 * effects used alongside.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIShine.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/animation/Channels.h"
#include "presentation/animation/FloatDampedValue.h"
#include "presentation/animation/UITextAnimator.h"
#include "presentation/animation/ValueClip.h"
#include "presentation/audio/Sounds.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class AnimationPlayerTest : public EngineTest {
protected:
    /// Plays a sequence, given in any of its forms, on an object with a few children.
    void Play(const std::string& animation, const std::string& more = "") {
        // The extra settings are pasted in front of the children, so they have to end with a
        // comma. The inactive Star4, the nested Star.3 and BigStar are there to be told apart by
        // the binding patterns.
        object = Spawn(R"({ "Name": "Owner", )" + more + R"( "Children": [
            { "Name": "Star1", "Children": [{ "Name": "Star.3" }] }, { "Name": "Star2", "Position": [5, 0] },
            { "Name": "Star4", "Active": false }, { "Name": "BigStar" }],
            "AnimationPlayer": { "Animations": [["Default", )" +
                       animation + "]] } }");
        // Another call points the three fields at a new object and leaves the earlier one in the
        // scene. A test that needs both must copy its handles first.
        player = object->GetComponent<AnimationPlayer>();
        sequence = player->GetAnimation("Default");
        player->PlayAnimation("Default");
    }

    Transform& Node(std::string_view name = "") const {
        // An empty name means the owner. Any other must exist below it, as the result of the
        // search is dereferenced at once.
        return name.empty() ? object->GetTransform() : *object->GetTransform().FindDescendant(name);
    }

    Handle<SceneObject> object;
    Handle<AnimationPlayer> player;
    Ref<AnimationSequence> sequence;
};

TEST_F(AnimationPlayerTest, BindingsFindTheirTargets) {
    // Loop takes its target from the context under its own name, so resolving it would go round
    // for ever. It has to give no target and an error.
    Play(R"({ "Bindings": [["Hero", "Star2"], ["Loop", { "Type": "FromContext", "ObjectName": "Loop" }]] })");
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "Owner "},
        {R"("Star1/Star.3")", "Star.3 "},
        {R"("Nowhere")", ""},
        {R"("Star*")", "Star1 Star.3 Star2 "},
        {R"("Star?")", "Star1 Star2 "},
        {R"("*r.?")", "Star.3 "},
        {R"("Own*")", "Owner "},
        {R"("@Hero")", "Star2 "},
        {R"({ "PresetName": "Unknown", "BindingInfo": "BigStar" })", "BigStar "},
        {R"({ "BindingInfo": { "Type": "AllChildrenOf" } })", "Star1 Star2 BigStar "},
        {R"({ "BindingInfo": { "Type": "Self" } })", "Owner "},
        {R"("@Loop")", ""},
    };
    // A pattern must cover the whole name: Star* leaves out BigStar, and Star? leaves out Star.3,
    // which has two characters more. Patterns look through nested objects and the owner too,
    // whereas AllChildrenOf gives direct children; the inactive Star4 is in neither. A preset name
    // that is not known falls back to the binding written beside it.
    for (const auto& [written, expected] : cases) {
        Binding binding;
        Assets::Read(binding, Json::Parse(written));
        std::string names;
        // The names are joined in the order found, so the comparison covers order and duplicates
        // as well.
        for (const Handle<Transform>& target : binding.Resolve()) {
            names += target->GetSceneObject().Name() + " ";
        }
        EXPECT_EQ(names, expected) << written;
    }
    EXPECT_TRUE(TakeError("leads back to itself"));
}

TEST_F(AnimationPlayerTest, ClipsTakeTheirPlaceOnTheTimeline) {
    const std::pair<const char*, float> cases[] = {
        {R"([{ "$type": "ScaleTween", "Binding": "Star*", "AddMode": "InsertWithOffset", "StartPosition": 0.2, "Offset": 0.1 }])",
         1.4f},
        {R"([{ "$type": "Composite", "Binding": "Star*", "AddMode": "InsertWithOffset", "StartPosition": 0.2, "Offset": 0.1,
               "Clips": [{ "$type": "ScaleTween" }] }])",
         1.5f},
        {R"([2, { "$type": "ScaleTween", "AddMode": "AppendWithOffset", "Offset": -5, "Duration": 3 }])", 3.0f},
        {R"([2, { "$type": "ActivateObject" },
             { "$type": "ScaleTween", "DurationType": "UsePreviousDurationDividedByLoops", "Loops": 4 }])",
         4.0f},
        {R"([2, { "$type": "ValueClip" }, { "$type": "ScaleTween", "DurationType": "UsePreviousDuration" }])", 2.0f},
        {R"([1, 1, { "$type": "ScaleTween", "DurationType": "UseSequenceDuration", "AddMode": "Prepend" }])", 4.0f},
        {R"([1, { "$type": "ScaleTween" }, { "$type": "PositionTween", "AddMode": "Join", "Duration": 2 }])", 3.0f},
        {R"([1.5, { "$type": "ScaleTween", "Loops": -1 }])", 1.5f},
    };
    // Star* has three targets, started at 0.2, 0.3 and 0.4, so tweens of one second end at 1.4. An
    // offset of -5 after 2 s would start before zero and is held at 0, which leaves 3.
    for (const auto& [timeline, duration] : cases) {
        Play(timeline);
        // Four loops that share the previous 2 s take 0.5 each, and the ActivateObject between
        // them is passed over as having no duration of its own. A ValueClip is not passed over:
        // the tween after it takes its zero length, and the total stays 2.
        EXPECT_FLOAT_EQ(sequence->Animation->FullDuration(), duration) << timeline;
    }
    // The last case is still playing. Its endless tween adds nothing to the duration of 1.5 but
    // does run: after 2 s it is 0.5 s in, halfway from scale 1 to 0.
    RunSeconds(2.0f);
    EXPECT_NEAR(Node().LocalScale().X, 0.5f, 1e-3f);
    // A number that is no AddMode is refused while the sequence is set up and not taken as some
    // default.
    EXPECT_THROW(Play(R"([{ "$type": "ScaleTween", "AddMode": 9 }])"), Error);
}

TEST_F(AnimationPlayerTest, TransformClipsEndWhereTheyShould) {
    const std::pair<std::string, Vector3> moves[] = {
        {R"("OffsetType": "Relative")", {3, 3, 0}},
        {R"("Mode": "Blendable", "OffsetType": "Relative")", {3, 3, 0}},
        {R"("Type": "BezierMove", "OffsetType": "Relative")", {1, 0, 0}},
        {R"("Type": "BezierMoveWithNormalNoise")", {1, 0, 0}},
        {R"("Type": "LinearMoveWithNoise", "Space": "Local")", {1, 0, 0}},
        {R"("Type": "Noise")", {2, 3, 0}},
        {R"("Type": "Shake")", {2, 3, 0}},
        {R"("FromTween": true)", {2, 3, 0}},
    };
    // The owner starts at (2, 3). Absolute moves end at (1, 0), relative ones at (2, 3) + (1, 0).
    // Noise and shake come back to the start, and a tween played from its value ends there as
    // well.
    for (const auto& [settings, end] : moves) {
        Play(R"([{ "$type": "PositionTween", "Translate": [1, 0, 0], )" + settings + "}]", R"("Position": [2, 3],)");
        RunSeconds(0.5f);
        // Checked halfway too, because a clip that never moved the owner would pass the end check
        // wherever the end is the start.
        EXPECT_FALSE(Node().Position().IsNear(end)) << settings;
        RunSeconds(0.5f);
        EXPECT_LT(Vector3::Distance(Node().Position(), end), 1e-4f) << settings;
    }

    Play(R"([{ "$type": "RotationTween", "OffsetType": "Relative", "Rotation": [0, 0, 90] },
             { "$type": "ScaleTween", "AddMode": "Join", "OffsetType": "Relative", "Scale": [1, 1, 0] }])",
         R"("Rotation": -30,)");
    // Half of the relative turn gives -30 + 90 / 2 = 15, and half of the added scale gives 1.5; z
    // gets 0 added and stays 1.
    RunSeconds(0.5f);
    EXPECT_NEAR(Node().EulerAngles().Z, 15.0f, 1e-2f);
    EXPECT_TRUE(Node().LocalScale().IsNear({1.5f, 1.5f, 1.0f}));
}

TEST_F(AnimationPlayerTest, ColourAndPropertyClipsSkipWhatIsMissing) {
    // The owner has no Image and its material no _Missing property. Those two clips must be
    // skipped without stopping the clip after them.
    Play(R"([{ "$type": "CanvasGroupAlphaTween", "OffsetType": "Relative", "To": 0.25 },
             { "$type": "SpriteRendererColorTween", "AddMode": "Join", "Color": "#ff0000" },
             { "$type": "TextColorTween", "AddMode": "Join", "Color": "#ff0000" },
             { "$type": "UIShineTween", "AddMode": "Join", "To": 1 },
             { "$type": "MaterialFloatPropertyTween", "AddMode": "Join", "PropertyName": "_DissolveAmount", "To": 0.5 },
             { "$type": "MaterialFloatPropertyTween", "PropertyName": "_Missing" }, { "$type": "ImageColorTween" },
             { "$type": "CanvasGroupInteractable", "Interactable": false }])",
         R"("CanvasGroup": { "Alpha": 0.5 }, "SpriteRenderer": {}, "Rect": {}, "Label": {}, "UIShine": {},)");
    // The joined tweens take one second together. That the player has finished by then shows that
    // the skipped clips take no time.
    RunSeconds(1.0f);
    EXPECT_FALSE(player->IsPlaying());
    // Relative to the starting alpha: 0.5 + 0.25.
    EXPECT_EQ(object->GetComponent<CanvasGroup>()->Alpha(), 0.75f);
    EXPECT_FALSE(object->GetComponent<CanvasGroup>()->Interactable());
    EXPECT_EQ(object->GetComponent<UIShine>()->Factor, 1.0f);
    EXPECT_EQ(object->GetComponent<Label>()->GetColor(), Color::Red);
    const Handle<SpriteRenderer> sprite = object->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->Color, Color::Red);
    EXPECT_EQ(sprite->CurrentMaterial().GetFloat("_DissolveAmount"), 0.5f);
}

TEST_F(AnimationPlayerTest, CallbackClipsActWhenTheirTimeComes) {
    // The sounds are in the scene before the chest, whose last clip plays one.
    Spawn(R"({ "Template": "Audio/Sounds" })");
    const Handle<SceneObject> chest = Spawn(R"({ "AnimationPlayer": [
        0.1, { "$type": "StopAllParticles" }, { "$type": "PlayAnimation", "Binding": "Lid" },
        { "$type": "ActivateComponent", "Component": "Lid:SpriteRenderer", "Activate": false },
        { "$type": "PlaySound", "Audio": "Click" }],
        "Children": [{ "Name": "Sparks", "ParticleSystem": {} },
                     { "Name": "Lid", "SpriteRenderer": {}, "AnimationPlayer": { "Animations": ["Default"] } }] })");
    const Handle<ParticleSystem> sparks = chest->GetComponentInChildren<ParticleSystem>();
    const Handle<Transform> lid = chest->GetTransform().Find("Lid");
    // Four frames do not yet fill the wait of 0.1 s, so nothing may have happened; the next run of
    // frames passes it and the four callbacks fire together.
    RunFrames(4);
    EXPECT_TRUE(sparks->IsEmitting());
    EXPECT_TRUE(Sounds::GetPlayingSounds().empty());
    RunFrames();
    EXPECT_FALSE(sparks->IsEmitting());
    EXPECT_FALSE(Sounds::GetPlayingSounds().empty());
    EXPECT_TRUE(lid->GetComponent<AnimationPlayer>()->IsPlaying());
    EXPECT_FALSE(lid->GetComponent<SpriteRenderer>()->IsEnabled());
}

TEST_F(AnimationPlayerTest, BlendedTurnsAddUpAndLookAtIgnoresItsConstrainedAxis) {
    // Two blended turns at once add up instead of overwriting each other: 400 + 20 = 420, which
    // reads as 60. An ordinary tween would set the angle itself and the later one would win.
    Play(R"([{ "$type": "RotationTween", "Mode": "Blendable", "Rotation": [0, 0, 400] },
             { "$type": "RotationTween", "Mode": "Blendable", "Rotation": [0, 0, 20], "AddMode": "Join", "Space": "World" },
             { "$type": "RotationTween", "Type": "LookAt", "Rotation": [3, 9, 0], "AxisConstraint": "Y" }])");
    RunSeconds(1.0f);
    EXPECT_NEAR(Node().EulerAngles().Z, 60.0f, 0.05f);
    RunSeconds(1.0f);
    // From the origin the point (3, 9, 0) lies up and to the right. With Y constrained its height
    // is dropped, which leaves a view straight to the right.
    EXPECT_TRUE(Node().Forward().IsNear(Vector3::Right));
}

TEST_F(AnimationPlayerTest, ACompositeActsOnEachTargetInTurn) {
    // Inside a composite @Self means the target being worked on, so Star2 ends one above its own
    // place at (5, 1) and not above the owner.
    Play(R"({ "Bindings": [["Self", {}]], "Timeline": [{ "$type": "Composite", "Binding": "Star?", "Clips": [
        { "$type": "PositionTween", "Translate": { "$type": "Vector3BoundPosition", "Binding": "@Self", "Offset": [0, 1, 0] } },
        { "$type": "ActivateObject", "Activate": false }] }] })");
    // Each target goes through the whole list before the next begins. After 1.5 s Star1 has moved
    // and been switched off, while Star2 is halfway through its move.
    RunSeconds(1.5f);
    EXPECT_FALSE(Node("Star1").GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(Node("Star2").GetSceneObject().IsActiveSelf());
    RunSeconds(0.5f);
    EXPECT_EQ(Node("Star2").Position(), Vector3(5, 1, 0));
}

TEST_F(AnimationPlayerTest, ARestartAndDestructionCompleteTheRun) {
    // The raw string needs its own delimiter here, because the event text contains a closing
    // bracket followed by a quote, which would end a plain one.
    Play(R"json({ "EndAction": "Event", "CompleteEvent": "Star4:SceneObject.SetActive(true)", "Timeline": [1] })json");
    int completions = 0;
    sequence->CompleteAction = [&] { ++completions; };
    // Starting again completes the run in progress first, so its event and its callback happen
    // once before the new run begins.
    player->PlayAnimation("Default");
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Node("Star4").GetSceneObject().IsActiveSelf());
    // An unknown name starts nothing and does not complete the current run, so the next completion
    // comes from the destruction.
    EXPECT_FALSE(player->PlayAnimation("Dance"));
    EXPECT_TRUE(TakeError("Animation Dance not found on Owner!"));
    DestroyImmediate(object);
    EXPECT_EQ(completions, 2);

    Play(R"({ "EndAction": "Destroy", "Timeline": [0.1] })");
    RunSeconds(0.2f);
    // The handle turns empty once its object is gone, which is how the destroying end action
    // shows.
    EXPECT_FALSE(object);
}

TEST_F(AnimationPlayerTest, ARestartKeepsItsOwnTargetsWhenCompletionPlaysTheSamePresetElsewhere) {
    Play(R"("Sequences/Appear")");
    // The second Play replaces the fixture's fields, so the first player and sequence are kept
    // here.
    const Handle<AnimationPlayer> first = player;
    const Ref<AnimationSequence> firstSequence = sequence;
    Play(R"("Sequences/Appear")");
    // Completion now starts the same preset on another player in the middle of the first one's
    // restart. If the preset's targets were shared, the first run would carry on with the second
    // owner. The capture copies the handle, so it does not depend on the field.
    firstSequence->CompleteAction = [other = player] { other->PlayAnimation("Default"); };
    first->PlayAnimation("Default");
    // 0.6 is the scale at which the preset starts, so the restart has reached the first owner.
    EXPECT_FLOAT_EQ(first->GetTransform().LocalScale().X, 0.6f);
    RunSeconds(1.0f);
    EXPECT_EQ(first->GetTransform().LocalScale(), Vector3::One);
    EXPECT_EQ(Node().LocalScale(), Vector3::One);
}

TEST_F(AnimationPlayerTest, ManualEndlessAndIndependentRuns) {
    Play(R"({ "ManualUpdate": true, "IndependentUpdate": true, "Timeline": [{ "$type": "ScaleTween" }] })");
    // With manual updates the sequence follows this value and not the clock. The second that
    // passes changes nothing, and the scale is 1 - 0.75.
    sequence->ManualTime->Set(0.75f);
    RunSeconds(1.0f);
    EXPECT_EQ(Node().LocalScale().X, 0.25f);

    Play(R"({ "EndAction": "Destroy", "Timeline": [{ "$type": "ScaleTween", "Loops": -1 }] })");
    // 1.0 is the end of the first loop. Two seconds at a quarter of the speed add 0.5, which is
    // halfway through the next loop.
    sequence->GoTo(1.0f);
    sequence->SetTimeScale(0.25f);
    RunSeconds(2.0f);
    EXPECT_EQ(sequence->TimeScale(), 1.0f);
    EXPECT_NEAR(Node().LocalScale().X, 0.5f, 1e-3f);
    // An endless sequence never reaches its end action, so the owner is still there and playing
    // although that action is Destroy.
    EXPECT_TRUE(player->IsPlaying());
    player->StopAllAnimations();
    EXPECT_FALSE(player->IsPlaying());

    // Popups must also appear while the game is paused, so this preset has to run on time that
    // ignores the scale of zero.
    Time::SetScale(0.0f);
    const Handle<SceneObject> popup = Spawn(R"({ "CanvasGroup": {}, "AnimationPlayer": "Appear" })");
    EXPECT_EQ(popup->GetComponent<CanvasGroup>()->Alpha(), 0.0f);
    RunSeconds(0.5f);
    EXPECT_EQ(popup->GetComponent<CanvasGroup>()->Alpha(), 1.0f);
}

TEST_F(AnimationPlayerTest, APresetNamesItsBindings) {
    Play(R"("Sequences/Idle")");
    // Reading the preset again gives the sequence one entry for each binding the preset names,
    // which can then be filled in by name.
    sequence->OnPresetChanged();
    ASSERT_EQ(sequence->Bindings->BindingsContainer.size(), 1u);
    sequence->Bindings->Set("Panel", Handle(Node("Star2").GetSceneObject()));
    player->StopAllAnimations();
    // The same bindings are given to another preset, which finds its target under the same name
    // and scales Star2 instead of the owner.
    player->PlayAnimation(Assets::Require<TimelinePreset>("Sequences/Appear"), sequence->Bindings);
    EXPECT_FLOAT_EQ(Node("Star2").LocalScale().X, 0.6f);
    // A preset played this way is not counted among the player's own animations, so the player
    // reads as idle.
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimationPlayerTest, ChannelsAreExportedAndHoldTransforms) {
    Play(R"([{ "$type": "ValueClip", "Value": { "$type": "ExportableFloatValue",
        "Value": { "$type": "LinearFloatChannel", "Duration": 2 },
        "Exporter": { "$type": "SetPositionWeighted", "Transform": "Star2", "Position": [5, 8, 0] } } }])");
    const Ref<ValueClip> clip = Cast<ValueClip>(sequence->Timeline[0]);
    // A ValueClip takes no time on the timeline, so the test starts the channel inside it and
    // exports its value by hand.
    Cast<IChannel>(clip->Value->Inputs()[0])->Start();
    const auto rest = New<RestPositionChannel>();
    rest->Transform = Node("Star2");
    rest->Space = TransformSpace::World;
    // The rest position is remembered here, while Star2 still stands at (5, 0) and before the
    // export moves it.
    rest->Initialize();
    RunSeconds(0.5f);
    clip->Export();
    // 0.5 of 2 s gives a weight of 0.25, and a quarter of the way from 0 to 8 is 2.
    EXPECT_NEAR(Node("Star2").Position().Y, 2.0f, 1e-3f);
    rest->Start();
    // Moving the owner would take its child along; held in world space, Star2 has to be back at
    // its rest position after the frame.
    Node().SetPosition({9, 9, 0});
    RunFrames();
    EXPECT_EQ(Node("Star2").Position(), Vector3(5, 0, 0));
}

TEST_F(AnimationPlayerTest, ADampedValueNeverPassesItsTarget) {
    // The damping depends on the length of the last frame, so one has to pass before the values
    // are updated.
    RunFrames();
    // The arguments are the starting value, the smoothing time and the greatest speed; with a
    // greatest speed of 0 the value can never leave 1.
    FloatDampedValue stuck(1.0f, 0.1f, 0.0f);
    FloatDampedValue value(0.0f, 0.1f, 1000.0f);
    stuck.SetAndUpdate(5.0f);
    value.SetAndUpdate(5.0f);
    EXPECT_EQ(stuck.Value, 1.0f);
    EXPECT_NEAR(value.Value, 0.3082f, 1e-3f);
    // A speed this high would carry the value past 5 within one frame. It must stop at the target
    // and lose its speed, or it would swing back.
    value.Speed = 900.0f;
    value.Update();
    EXPECT_EQ(value.Value, 5.0f);
    EXPECT_EQ(value.Speed, 0.0f);
}

TEST_F(AnimationPlayerTest, TheBounceCountsSpacesButDoesNotMoveThem) {
    const Handle<Label> label = Spawn(R"({ "Rect": { "Size": [900, 90] }, "Label": "ab cde" })")->GetComponent<Label>();
    const std::vector<Vector3> rest = label->Vertices();
    // The effect writes into a copy, and the offsets are measured against the untouched vertices.
    std::vector<Vector3> moved = rest;
    BounceAnimation(*label, rest).Do(0.0f, moved);
    EXPECT_EQ(moved.front(), rest.front());
    // At time zero the first letter is still at rest, while the last is already lifted. Its offset
    // follows from its place in the text, index 5 with the space counted and 4 without.
    EXPECT_NEAR(moved.back().Y - rest.back().Y, 8.41f, 0.01f);
}

}
}
