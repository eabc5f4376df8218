/*
 * Checks which order board tasks the loading screen lists before a battle. The fixture builds a
 * board configuration, loads a profile with it, lets the board hand out its orders and attaches
 * the list component to a small scene with one template line. Tests then change the limit or
 * complete orders through the achievements, and call Refresh, whose result is the number of lines
 * in use. The profile and the clock are global, so they are set before the component is used and
 * reset afterwards.
 */
#include "battle/runtime/arena/LevelsConfig.h"
#include "core/services/TimeController.h"
#include "engine/format/DateTime.h"
#include "meta/campaign/loading/LoadingScreenOrderBoardTasks.h"
#include "meta/campaign/main_chain/MainChainConfig.h"
#include "meta/orderboard/OrderBoardComponent.h"
#include "meta/orderboard/OrderBoardQuestElement.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/quests/achievements/Achievement.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/SocialAchievements.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using Task = OrderBoardConfig::Task;

/// A board of three slots from level 1, one order of each group in them: a rename, a new avatar, both shown before a
/// battle, and a watched advertisement that is not; the loading screen's list of them with its one line.
class LoadingScreenOrderBoardTasksTest : public EngineTest {
protected:
    LoadingScreenOrderBoardTasksTest() {
        Localization::LoadAtOnce();
        // The local clock and the server timestamp are put at the same instant, so nothing that
        // depends on the day can vary with the time of the run.
        const DateTime now = DateTime::UnixEpoch() + TimeSpan::FromSeconds(Start);
        DateTime::SetClock([now] { return now; });
        TimeController::Instance().SetServerTimestamp(Start);
        Chain->Levels = New<LevelsConfig>();
        Board->Slots = 3;
        Board->SlotsUnlockAtLevel = 1;
        Board->Rewards = {{.Rewards = {{.Reward = New<GoldReward>(10), .Multiplayer = {1.0f, 1.0f}}}}};
        // Three groups of one task each match the three slots, so which orders are on the board
        // does not depend on chance. Only the third task has ShowInBattleStart off.
        Board->Tasks = {{.Groups = {{"Rename", {MakeTask<Achievements::ChangeName>(1, true)}},
                                    {"Avatar", {MakeTask<Achievements::ChangeIcon>(2, true)}},
                                    {"Ads", {MakeTask<Achievements::WatchAds>(3, false)}}}}};
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Chain, Board, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        // The orders are handed out here; the slots, the tasks and the loaded profile must all be
        // in place by now.
        Profile->OrderBoard().CheckTasks();
        const Handle<SceneObject> root = Spawn(R"({ "Children": [ { "Name": "Root", "Children": [
            { "Name": "Task", "Template": "Campaign/LoadingOrderTask" } ] } ] })");
        Tasks = root->AddComponent<LoadingScreenOrderBoardTasks>();
        // Root is the object that Refresh hides when no line is left, and ElementRef is the line
        // inside it that further lines are copied from.
        Tasks->Root = root->GetTransform().Find("Root")->GetSceneObject();
        Tasks->ElementRef = Tasks->Root->GetComponentInChildren<OrderBoardQuestElement>();
    }
    // Both setters change state that outlives the fixture, so without this reset a later test
    // would run with this profile and a frozen clock.
    ~LoadingScreenOrderBoardTasksTest() override {
        IGetCurrentPlayer::SetProfile({});
        DateTime::SetClock({});
    }

    template <class TType>
    static Ref<Task> MakeTask(int32_t id, bool shownBeforeBattle) {
        Ref<Task> task = New<Task>();
        task->TaskId = id;
        task->TaskType = New<TType>();
        // This flag alone decides whether an open order of this fixture may appear in the list.
        task->ShowInBattleStart = shownBeforeBattle;
        return task;
    }

    static constexpr int32_t Start = 1772445600;  // 2026-03-02 10:00 UTC.
    Ref<MainChainConfig> Chain = New<MainChainConfig>();
    Ref<OrderBoardConfig> Board = New<OrderBoardConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
    Handle<LoadingScreenOrderBoardTasks> Tasks;
};

TEST_F(LoadingScreenOrderBoardTasksTest, OpenOrdersShownBeforeABattleFillLinesUpToTheBoardsLimit) {
    // Zero means no limit rather than no lines: both suitable orders are listed.
    Board->ShowInBattleStartCount = 0;
    EXPECT_EQ(Tasks->Refresh(), 2) << "the advertisement order is not shown before a battle";
    EXPECT_EQ(Tasks->Elements.size(), 2u) << "a copy of the first line is made for the second";
    EXPECT_TRUE(Tasks->Root->IsActiveSelf());
    for (const Handle<OrderBoardQuestElement>& element : Tasks->Elements) {
        EXPECT_FALSE(element->GetSceneObject().IsActiveSelf()) << "the loading screen reveals them itself";
    }

    // The limit drops from two lines to one on the same component, so the second line becomes
    // spare instead of being destroyed. Elements counts the lines that exist, ActiveElements those
    // in use.
    Board->ShowInBattleStartCount = 1;
    EXPECT_EQ(Tasks->Refresh(), 1);
    EXPECT_EQ(Tasks->ActiveElements().size(), 1u);
    EXPECT_EQ(Tasks->Elements.size(), 2u) << "lines are kept for the next refresh";
}

TEST_F(LoadingScreenOrderBoardTasksTest, DoneOrdersAreLeftOutAndNoneLeftHidesTheList) {
    Board->ShowInBattleStartCount = 0;
    // One rename completes the first order, which leaves only the avatar order to list; the icon
    // change below completes that one too.
    Profile->Achievements().ProcessData(Achievements::ChangeName(), 1);
    EXPECT_EQ(Tasks->Refresh(), 1);
    Profile->Achievements().ProcessData(Achievements::ChangeIcon(), 1);
    EXPECT_EQ(Tasks->Refresh(), 0);
    EXPECT_FALSE(Tasks->Root->IsActiveSelf());
}

}
}
