/*
 * Runs the executors that show, move or play something for the player, then reads the result from
 * the widget, the camera or the audio lists. A test starts a battle, runs an executor from its
 * JSON text and steps the simulation by a chosen time before it looks. Where timing matters, it
 * looks shortly before and shortly after the moment of change, so a change that comes too early
 * fails as well as one that comes too late. Conditions and value getters reach the same bar or
 * timer as the executors through a shared name.
 */
#include "battle/behaviours/level/Condition.h"
#include "battle/fixture/LevelScriptTest.h"
#include "battle/runtime/hero/BattleCamera.h"
#include "battle/runtime/hero/BattleCameraShaker.h"
#include "battle/runtime/hud/BattleTimerCountdownUI.h"
#include "battle/runtime/hud/SpeechUI.h"
#include "battle/runtime/hud/UnitTextBubbleUI.h"
#include "battle/runtime/hud/WaveProgressUI.h"
#include "core/values/IValueGetter.h"
#include "engine/camera/DollyFollower.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/Label.h"
#include "presentation/audio/Music.h"
#include "presentation/audio/Sounds.h"

namespace game {

using PresentationExecutorsTest = LevelScriptTest;

TEST_F(PresentationExecutorsTest, ABarCountsUnderItsName) {
    StartBattle();
    // The fractional amount is cut to a whole number: 2.9 gives the total of 2 that both bars show
    // below.
    const char* set = R"({"$type": "SetProgressUIExecutor", "Name": "p", "Amount": 2.9,
        "Description": "goal.open_chests"})";
    const char* increment = R"({"$type": "IncrementProgressUIExecutor", "Name": "p"})";
    const auto full = Parse<IConditionCreator>(R"({"$type": "ProgressUICondition", "Name": "p"})")->Create();
    // No bar of this name exists yet, so this increment has nothing to count on and must not carry
    // over into the bar set later.
    RunExecutor(increment);
    EXPECT_FALSE(full->IsMet());

    RunExecutor(set);
    RunExecutor(increment);
    // Setting the same name again opens a second bar that starts from zero, and later increments
    // go to that one. The first bar therefore stays at 1/2, and the condition needs two more
    // increments instead of one.
    RunExecutor(set);
    RunExecutor(increment);
    EXPECT_FALSE(full->IsMet());
    RunExecutor(increment);
    EXPECT_TRUE(full->IsMet());
    Step();
    const auto bars = Scenes::FindComponents<WaveProgressUI>();
    EXPECT_EQ(bars.at(0)->Text->GetText(), "1/2");
    EXPECT_EQ(bars.at(1)->Text->GetText(), "2/2");
    EXPECT_EQ(bars.at(1)->GoalText->GetText(), "Open the chests");
}

TEST_F(PresentationExecutorsTest, ATimerRunsDownAndWarns) {
    const auto widget = SpawnWith<BattleTimerCountdownUI>(R"({"Template": "UI/Battle/TimerCountdown"})");
    StartBattle();
    const auto left = Parse<IValueGetter>(R"({"$type": "GetRemainTimeFromTimer", "Name": "t"})");
    StepSeconds(1);
    // A timer that was never set reads as if it had ended at time zero, so the remaining time is
    // the battle time with a minus sign.
    EXPECT_EQ(left->Get(), -TheBattle().Time);

    // Set one second into the battle, the timer ends at second 8. The widget rounds up to whole
    // seconds: 6.5 left reads 00:07, and 2.5 left reads 3 in the warning label. At 0.5 past the
    // end the warning gives way to the end text.
    RunExecutor(R"({"$type": "SetTimerExecutor", "Name": "t", "Time": 7, "EndTimeText": "timer.time_is_up"})");
    StepSeconds(0.5f);
    EXPECT_EQ(widget->TimerText->GetText(), "00:07");
    StepSeconds(4);
    EXPECT_EQ(widget->WarnTimer->GetText(), "3");
    StepSeconds(3);
    EXPECT_EQ(widget->WarnTimer->GetText(), "Time's up!");
    RunExecutor(R"({"$type": "HideTimerCountdownUI"})");
    EXPECT_FALSE(widget->IsActiveAndEnabled());
    // Hiding the widget leaves the timer itself alone, which still reads half a second past its
    // end.
    EXPECT_NEAR(left->Get(), -0.5f, 0.01f);
}

TEST_F(PresentationExecutorsTest, SpeechStaysUntilItsConditionIsMet) {
    // The JSON of each kind is left without its closing brace, so that the test can append further
    // fields or just the brace.
    const std::pair<std::string, std::string> kinds[] = {
        {"Speech", R"({"$type": "ShowSpeechExecutor", "Name": "speech.radio", "Text": "speech.over_here")"},
        {"SpeechBubble", R"({"$type": "ShowSpeechBubbleExecutor", "Texts": ["speech.over_here"], "Position": [1, 2])"},
    };
    for (const auto& [name, json] : kinds) {
        SCOPED_TRACE(name);
        StartBattle();
        RunExecutor(Script("[" + json + R"(, "ArrowPosition": [3, 4],
            "HideCondition": {"$type": "Conditions::Time", "Interval": 2}}, @a])"));
        // The hide condition is met after 2 seconds: 1.9 is still inside, and 0.2 more is past it.
        // The arrow must go together with the speech.
        StepSeconds(1.9f);
        EXPECT_EQ(Scenes::FindObject(name)->GetComponentsInChildren<Label>().back()->GetText(), "Over here!");
        EXPECT_EQ(Scenes::FindObject("TutorialArrow")->GetTransform().Position2D(), (Vector2{3, 4}));
        StepSeconds(0.2f);
        EXPECT_FALSE(Scenes::FindObject(name));
        EXPECT_FALSE(Scenes::FindObject("TutorialArrow"));

        // Without a hide condition the sequence does not wait for the speech: the variable reaches
        // 2, one from each script, while the speech is still shown after 3 seconds.
        RunExecutor(Script("[" + json + "}, @a]"));
        StepSeconds(3);
        EXPECT_EQ(Variable("a"), 2);
        EXPECT_TRUE(Scenes::FindObject(name));
    }
}

TEST_F(PresentationExecutorsTest, AShortTextDoesNotBlockTheBubble) {
    StartBattle();
    const auto bubble = Instantiate(Battle::Config->UI.UnitTextBubbleUI);
    bubble->ShowText("First", 0.2f, {});
    bubble->ShowText("Second", 1.0f, {});
    // The first text asked for only 0.2 seconds but is still up at 0.9, so a text is held for a
    // minimum time. The second must wait for it, has its turn by 1.2, and the bubble closes by
    // 2.4.
    StepSeconds(0.9f);
    EXPECT_EQ(bubble->Text->GetText(), "First");
    StepSeconds(0.3f);
    EXPECT_EQ(bubble->Text->GetText(), "Second");
    StepSeconds(1.2f);
    EXPECT_FALSE(bubble->IsActiveAndEnabled());
}

TEST_F(PresentationExecutorsTest, APreviewZoomsAndMovesOnClocksOfTheirOwn) {
    StartWith(R"({"Name": "Preview", "VirtualCamera": {}, "DollyTrack": {"Waypoints": [[0, 0], [9, 0]]},
        "DollyFollower": {}},
        {"Template": "Props/Zone", "Position": [9, 0], "OnTriggerEnterExitRunExecutor": {"EnterExecutor": [
            {"$type": "CameraPreviewExecutor", "PreviewCamera": "Preview", "StartSize": 20.5,
             "BeforeMoveTime": 1, "MoveTime": 2}, @a],
          "ExitExecutor": {"$type": "CameraPreviewSetPriorityExecutor", "PreviewCamera": "Preview", "Priority": 7}}})");
    // Looked up before the battle camera is spawned, so this finds the camera placed in the level.
    const auto camera = First<VirtualCamera>();
    TheBattle().BattleCamera = Spawn(R"({"Template": "Battle/Camera"})")->GetComponentInChildren<BattleCamera>();
    const float battleSize = TheBattle().BattleCamera->FollowCamera->Lens.OrthographicSize;
    // The zoom starts at once, while the move waits for BeforeMoveTime. After 1 second the size is
    // halfway from 20.5 to the battle size and the path is still at 0; after 2 the zoom is done
    // and the path is at 0.5.
    Stand({9, 0}, 1);
    EXPECT_EQ(camera->Priority, 100);
    EXPECT_NEAR(camera->Lens.OrthographicSize, (20.5f + battleSize) / 2, 0.3f);
    EXPECT_NEAR(First<DollyFollower>()->PathPosition, 0, 0.01f);
    StepSeconds(1);
    EXPECT_NEAR(camera->Lens.OrthographicSize, battleSize, 0.05f);
    EXPECT_NEAR(First<DollyFollower>()->PathPosition, 0.5f, 0.05f);
    // The preview ends after 1 + 2 seconds. Only then does the priority drop to 0 and the sequence
    // go on to its next step.
    StepSeconds(1.1f);
    EXPECT_EQ(camera->Priority, 0);
    EXPECT_EQ(Variable("a"), 1);
    Stand({0, 0});
    EXPECT_EQ(camera->Priority, 7);
}

TEST_F(PresentationExecutorsTest, AShakeTakesTheNearestConfiguredForce) {
    Battle::Config->UI.CameraShakeConfigs = {{}, {.Duration = 1, .Amount = 1}};
    StartBattle();
    const auto camera = Spawn(R"({"Template": "Battle/Camera"})")->GetComponentInChildren<BattleCamera>();
    BattleCameraShaker::Register(camera);
    const std::pair<std::string, bool> cases[] = {{"Small", false}, {"Hard", true}, {"Custom", false}};
    for (const auto& [force, shakes] : cases) {
        // The shake of Hard lasts one second and is still running three steps later, so the zero
        // offset found for Custom also shows that a new call replaces the shake before it.
        RunExecutor(R"({"$type": "CameraShakeExecutor", "Force": ")" + force + "\"}");
        Step(3);
        EXPECT_EQ(camera->ShakeOffset != Vector3::Zero, shakes) << force;
    }
}

TEST_F(PresentationExecutorsTest, MusicAndEffectsPlay) {
    Spawn(R"({"Children": [{"Template": "Audio/Music"}, {"Template": "Audio/Sounds"}]})");
    StartBattle();
    StepSeconds(0.2f);
    RunExecutor(R"([{"$type": "PlayMusicExecutor", "Clip": "Music/Menu"},
        {"$type": "PlaySoundFxExecutor", "Fx": "Pickup"}])");
    Step();
    EXPECT_TRUE(Music::GetPlayingMusics().at(0).ends_with("Menu"));
    EXPECT_EQ(Sounds::GetPlayingSounds(), std::vector<std::string>{"Pickup"});
}

}
