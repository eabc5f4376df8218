/*
 * Plays game and tutorial actions on the meta routine runner and checks when they end and what
 * they leave behind. A test builds an action and hands it to ActionRun, which launches its Play
 * routine and raises a flag from the completion callback; the test then moves time on with
 * RunSeconds or RunFrames and reads the flag. The teleport and scroll tests write global state,
 * the current player and the modes window's scroll position, and reset it on their last line.
 */
#include "core/routines/MetaRoutineHelper.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventSystem.h"
#include "meta/campaign/stage_modes/AlternativeModesUI.h"
#include "meta/modes/TeleportComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/tutorials/GameActions.h"
#include "meta/tutorials/QuestActions.h"
#include "meta/tutorials/TapAction.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// Plays an action on the meta-game's runner and tells when it ended, and whether it failed.
class ActionRun final : public Object {
public:
    // May already be true when Start returns, because a routine that needs no frame completes
    // inside the launch.
    bool Ended = false;

    static Ref<ActionRun> Start(const IEnumeratorPlayAction& action) {
        const Ref<ActionRun> run = New<ActionRun>();
        // The callback holds its own Ref to the run, so the flag can still be written where a test
        // drops the returned one.
        MetaRoutineHelper::LaunchRoutineWithCompletion(action.Play(), [run] { run->Ended = true; });
        return run;
    }
};

class GameActionsTest : public EngineTest {};

TEST_F(GameActionsTest, ZeroWaitsAndMetConditionsEndWithoutAFrame) {
    // Its condition never holds, so the time limit, left at its default, is what has to end it.
    const Ref<GameActions::WaitConditionOrRealtime> unmetButTimedOut = New<GameActions::WaitConditionOrRealtime>();
    unmetButTimedOut->Condition = New<GameConditions::False>();
    const Ref<IEnumeratorPlayAction> actions[] = {New<GameActions::Wait>(0.0f),
                                                  New<GameActions::WaitRealtime>(0.0f),
                                                  New<GameActions::WaitCondition>(New<GameConditions::True>()),
                                                  New<GameActions::WaitCondition>(),
                                                  unmetButTimedOut,
                                                  New<QuestActions::WaitCondition>()};
    // No frame runs between the launch and the check, so an action that needs even one fails here.
    for (const Ref<IEnumeratorPlayAction>& action : actions) {
        EXPECT_TRUE(ActionRun::Start(*action)->Ended) << TypeInfo::Of(*action).Name();
    }
}

TEST_F(GameActionsTest, AParallelEndsWithItsLongestChild) {
    const GameActions::Parallel parallel({New<GameActions::WaitRealtime>(1.0f), New<GameActions::WaitRealtime>(2.0f)});
    const Ref<ActionRun> run = ActionRun::Start(parallel);
    // At 1.5 s the first child is done and the second is not; at 2.1 s both are. Played one after
    // the other they would need 3 s.
    RunSeconds(1.5f);
    EXPECT_FALSE(run->Ended);
    RunSeconds(0.6f);
    EXPECT_TRUE(run->Ended);
}

TEST_F(GameActionsTest, ASequencePlaysEachActionAfterThePrevious) {
    const Handle<SceneObject> panel = Spawn(R"({ "Name": "Panel", "Active": false })");
    const Ref<GameActions::ShowHideAction> show = New<GameActions::ShowHideAction>();
    // The panel starts inactive, so the locator has to search inactive objects too.
    show->SceneObjectLocator = New<ObjectLocators::SceneObjectByNameLocator>("Panel", true);
    show->Active = true;
    const GameActions::Sequence sequence({New<GameActions::WaitRealtime>(1.0f), show});
    const Ref<ActionRun> run = ActionRun::Start(sequence);
    RunSeconds(0.5f);
    EXPECT_FALSE(panel->IsActiveSelf());
    // At 1.1 s in total the one-second wait is over; showing the panel adds no wait of its own, so
    // the run has ended as well.
    RunSeconds(0.6f);
    EXPECT_TRUE(panel->IsActiveSelf());
    EXPECT_TRUE(run->Ended);
}

TEST_F(GameActionsTest, AWaitThatBlocksInputGivesTheSameEventSystemBackAlsoWhenStopped) {
    const Ref<QuestActions::Wait> wait = New<QuestActions::Wait>();
    wait->Time = 2.0f;
    wait->BlockInput = true;
    const Ref<ActionRun> run = ActionRun::Start(*wait);
    EXPECT_FALSE(EventSystem::IsEnabled());
    RunSeconds(2.1f);
    EXPECT_TRUE(run->Ended);
    EXPECT_TRUE(EventSystem::IsEnabled());

    // This run is stopped long before its 2 s are up, so input has to come back through the stop
    // itself and not through the normal end.
    ActionRun::Start(*wait);
    EXPECT_FALSE(EventSystem::IsEnabled());
    MetaRoutineHelper::StopRoutines();
    RunFrames(1);
    EXPECT_TRUE(EventSystem::IsEnabled());
}

/// A button on an overlay canvas, found by its path.
class TapActionTest : public EngineTest {
protected:
    TapActionTest() {
        Spawn(R"({ "Name": "Screen", "Rect": "Fill", "Canvas": {}, "Children": [
            { "Name": "Target", "Rect": { "Size": [300, 200] }, "Image": {}, "Button": {} } ] })");
        // OnClick is shared by the whole Button class; Target is the one button this scene has, so
        // the count is its presses.
        Button::OnClick.Add([this](Button&, PointerEvent&, const Ref<AudioClip>&) { ++Clicks; });
    }

    int Clicks = 0;
};

TEST_F(TapActionTest, AStillTargetIsClickedAfterTwoLooks) {
    const GameActions::TapAction tap("Screen/Target");
    const Ref<ActionRun> run = ActionRun::Start(tap);
    // The click falls between 0.1 s and 0.5 s. The action may end slightly after it, hence the
    // further 0.2 s before Ended is read.
    RunSeconds(0.1f);
    EXPECT_EQ(Clicks, 0) << "the first look never counts as settled";
    RunSeconds(0.4f);
    EXPECT_EQ(Clicks, 1);
    RunSeconds(0.2f);
    EXPECT_TRUE(run->Ended);
}

TEST_F(TapActionTest, ACoveredOrMissingTargetFailsWithItsReason) {
    // The full-screen image on a higher sorting order takes the raycast meant for the target.
    Spawn(R"({ "Name": "Cover", "Rect": "Fill", "Canvas": { "SortingOrder": 50 }, "Image": {} })");
    const GameActions::TapAction covered("Screen/Target");
    const Ref<ActionRun> run = ActionRun::Start(covered);
    // Outlasts the action's timeout. A failed action still ends, so the failure shows in the
    // logged error and not in Ended.
    RunSeconds(10.5f);
    EXPECT_TRUE(run->Ended);
    EXPECT_TRUE(TakeError("[TapAction] Raycast timeout: expected 'Target', hit 'Cover'"));
    EXPECT_EQ(Clicks, 0);

    const GameActions::TapAction missing("Screen/Nothing");
    ActionRun::Start(missing);
    RunSeconds(10.5f);
    // The message gives the locator's type and not the path; a plain string passed to TapAction
    // becomes a path locator.
    EXPECT_TRUE(TakeError("[TapAction] Target not found within timeout: ObjectLocators::SceneObjectByPathLocator"));
}

}
}

namespace game {
namespace {

TEST_F(GameActionsTest, TheTeleportTutorialGrantsItsBatteriesEachTimeAndAsksForTheScroll) {
    const Ref<MetaResourceConfig> battery = New<MetaResourceConfig>();
    const Ref<MetaResourcesConfig> wallet = New<MetaResourcesConfig>();
    wallet->Resources = {battery};
    const Ref<TeleportConfig> teleport = New<TeleportConfig>();
    teleport->BatteryResource = battery;
    teleport->BatteriesForLevel = {3, 8};
    const Ref<PlayerProfile> profile =
        New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{teleport, wallet});
    profile->Load();
    // The action is given no player, so it has to find this profile as the current one.
    IGetCurrentPlayer::SetProfile(profile);
    const QuestActions::GiveTeleportInitialResources give;
    ActionRun::Start(give);
    ActionRun::Start(give);
    // Each run grants the first entry of BatteriesForLevel: 3 + 3 = 6. The second entry, 8, plays
    // no part.
    EXPECT_EQ(profile->Resources().GetResourceCount(battery.Get()), 6);
    // The routine ends within Start, so the temporary action lives long enough for it.
    EXPECT_TRUE(ActionRun::Start(QuestActions::ScrollToTeleport())->Ended);
    EXPECT_TRUE(profile->Teleport().NeedTutorialScroll);
    IGetCurrentPlayer::SetProfile({});
}

TEST_F(GameActionsTest, TheModesWindowOpensWhereTheTutorialSetsItsScroll) {
    QuestActions::SetAlternativeModesScroll scroll;
    scroll.Position = 0.25f;
    EXPECT_TRUE(ActionRun::Start(scroll)->Ended);
    EXPECT_EQ(AlternativeModesUI::ScrollPosition, 0.25f);
    // The position is static and would otherwise carry over into later tests.
    AlternativeModesUI::ScrollPosition = 1.0f;
}

}
}
