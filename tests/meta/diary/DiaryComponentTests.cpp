/*
 * Checks the diary: pages unlocked by passed lore and boss levels, goals counted in those levels,
 * and the popup that lists the pages. The fixture wires the level, order board, diary and wallet
 * configs into a profile and places it at a campaign level. Tests then move the level directly in
 * the stored model, and the diary works out points and records from it when asked. The saved model
 * is held apart from the profile, so that a restart can be played by replacing it and starting
 * again.
 */
#include "battle/runtime/arena/LevelsConfig.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"
#include "engine/ui/RecyclingList.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/main_chain/MainChainConfig.h"
#include "meta/diary/DiaryComponent.h"
#include "meta/diary/DiaryUI.h"
#include "meta/orderboard/OrderBoardConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// Segments of ten generated levels with a lore level third and a boss tenth, so levels 3, 10, 13, 20 and so on count
/// for the goals. The lore task of level 3 and the boss tasks carry pages; goals of 2 and 3 levels open the chain,
/// then goals of 4 and 5 repeat. A page pays 5 gold.
class DiaryTest : public EngineTest {
protected:
    DiaryTest() {
        Levels->GenerateLevels.LevelsInSegment = 10;
        Levels->GenerateLevels.BossLevelNum = 10;
        Levels->GenerateLevels.BonusLevelNum = 5;
        Levels->GenerateLevels.LoreLevelNums = {3};
        Chain->Levels = Levels;
        OrderBoardConfig::LoreTask lore;
        lore.DiaryRecord = DiaryRecordData{
            .Text = "diary.three",
            .Image = New<Sprite>(std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>"))};
        // The override applies to level 3 alone. Level 13 falls back to the plain task below,
        // which has no page, so it counts for the goals but gives no record.
        Board->LoreTasksOverrides = {{.Level = 3, .Task = lore}};
        OrderBoardConfig::LoreTask plain;
        Board->LoreTasks = {plain};
        OrderBoardConfig::LoreTask boss;
        boss.DiaryRecord = DiaryRecordData{
            .Text = "diary.boss",
            .Image = New<Sprite>(std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>"))};
        Board->LoreTasksBoss = {boss};
        Board->DiaryGoalsStart = {Goal(2, 10), Goal(3, 20)};
        Board->DiaryGoals = {Goal(4, 30), Goal(5, 40)};
        Config->Reward = New<GoldReward>(5);
        Model = New<ProfileModel>();
    }

    static OrderBoardConfig::DiaryGoalStart Goal(int levels, int gems) {
        OrderBoardConfig::DiaryGoalStart goal;
        goal.Levels = levels;
        goal.Reward = New<GemsReward>(gems);
        return goal;
    }

    /// A profile at the campaign level, started as the game starts it.
    void StartAt(int level) {
        Profile = New<PlayerProfile>("Local", Model, ProfileConfigs{Chain, Board, Config, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        // The level is set after loading and before the game start, because the start takes the
        // levels already passed into account for the goals.
        SetLevel(level);
        Profile->GameStart();
    }

    // Writes the stored level without playing anything. The diary gets no word of it and has to
    // notice the difference at its next question.
    void SetLevel(int level) const {
        static_cast<MainChainComponent::Model&>(*Profile->MainChain().SavedData()).Level = level;
    }

    DiaryComponent& Diary() const { return Profile->Diary(); }
    DiaryComponent::Model& DiaryModel() const { return static_cast<DiaryComponent::Model&>(*Diary().SavedData()); }

    Ref<LevelsConfig> Levels = New<LevelsConfig>();
    Ref<MainChainConfig> Chain = New<MainChainConfig>();
    Ref<OrderBoardConfig> Board = New<OrderBoardConfig>();
    Ref<DiaryConfig> Config = New<DiaryConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<ProfileModel> Model;
    Ref<PlayerProfile> Profile;
};

TEST_F(DiaryTest, FirstStartPassesOverTheGoalsThatPastProgressReached) {
    StartAt(42);  // Levels 3, 10, 13, 20, 23, 30, 33, 40 passed: eight points.

    // Eight points pay for the goals of 2 and 3 and leave 3, too few for the goal of 4 that comes
    // next.
    EXPECT_EQ(DiaryModel().Goals.Index, 2) << "Goals of 2 and 3 passed over without reward";
    EXPECT_EQ(DiaryModel().Goals.Points, 3);
    // Marks how far levels have been counted, so that none of them gives a second point.
    EXPECT_EQ(DiaryModel().Goals.Level, 42);
    EXPECT_EQ(Diary().GetCurrentGoal()->Levels, 4);
    EXPECT_EQ(Diary().GetCurrentGoalProgressText(), "3/4");
    EXPECT_FLOAT_EQ(Diary().GetCurrentGoalProgress(), 0.75f);
}

TEST_F(DiaryTest, ClaimKeepsTheSurplusAndEachPassedLevelCountsOnce) {
    StartAt(1);
    // No level is passed yet, so there is nothing to claim.
    EXPECT_FALSE(Diary().CollectGoalReward());

    SetLevel(14);  // 3, 10 and 13 passed.
    EXPECT_TRUE(Diary().IsGoalCompleted());
    EXPECT_TRUE(Diary().IsGoalCompleted()) << "Counting again adds nothing";
    EXPECT_EQ(DiaryModel().Goals.Points, 3);

    const int gems = Profile->Resources().Gems();
    EXPECT_TRUE(Diary().CollectGoalReward());
    EXPECT_EQ(Profile->Resources().Gems() - gems, 10);
    // The goal takes its 2 points out of the 3, and the one left over counts towards the next
    // goal.
    EXPECT_EQ(DiaryModel().Goals.Points, 1);
    EXPECT_EQ(DiaryModel().Goals.Index, 1);
    EXPECT_FALSE(Diary().CollectGoalReward()) << "One point of the three the next goal needs";
}

TEST_F(DiaryTest, RepeatingGoalsCycleAfterTheOpeningOnes) {
    StartAt(1);
    // After the two opening goals the index wraps over the repeating ones: 4 gives (4 - 2) % 2 =
    // 0, the goal of 4, and 7 gives (7 - 2) % 2 = 1, the goal of 5.
    const std::pair<int, int> cases[] = {{0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 4}, {7, 5}};
    for (const auto& [index, levels] : cases) {
        DiaryModel().Goals.Index = index;
        EXPECT_EQ(Diary().GetCurrentGoal()->Levels, levels) << "goal " << index;
    }
}

TEST_F(DiaryTest, PassedLoreAndBossLevelsWithPagesBecomeRecordsToCollect) {
    // Level 10 is the current level here, so only level 3 lies behind the player.
    StartAt(10);
    std::vector<DiaryComponent::DiaryRecord> records = Diary().GetUnlockedRecords();
    ASSERT_EQ(records.size(), 1u) << "The boss level being played does not count yet";
    EXPECT_EQ(records[0].Level, 3);
    EXPECT_EQ(records[0].Data.Text, "diary.three");

    SetLevel(14);
    records = Diary().GetUnlockedRecords();
    ASSERT_EQ(records.size(), 2u) << "Level 13's lore task has no page";
    EXPECT_EQ(records[1].Level, 10);

    // With no points and the levels counted up to 14, the goals hold nothing to claim, so the
    // answers below depend on the pages alone.
    DiaryModel().Goals.Points = 0;
    DiaryModel().Goals.Level = 14;
    EXPECT_TRUE(Diary().HasNotCollectedRecords());
    const int64_t gold = Profile->Resources().Gold();
    Diary().CollectRecord(records[0]);
    Diary().CollectRecord(records[1]);
    // Two pages at 5 gold each.
    EXPECT_EQ(Profile->Resources().Gold() - gold, 10);
    EXPECT_TRUE(Diary().IsRecordCollected(records[1]));
    EXPECT_FALSE(Diary().HasNotCollectedRecords());
}

TEST_F(DiaryTest, CollectedPagesAndGoalsSurviveARestart) {
    // Levels 3 and 10 are passed, which makes two points, just what the first goal takes. That
    // leaves index 1 and no points.
    StartAt(11);
    Diary().CollectLevelRecord(3);
    Diary().CollectGoalReward();
    const Json saved = Profile->Save().ToJson();

    // StartAt builds its profile on Model, so replacing it here makes the second start read only
    // what was saved.
    Model = ProfileModel::FromJson(saved);
    StartAt(11);

    EXPECT_TRUE(Diary().IsLevelRecordCollected(3));
    EXPECT_FALSE(Diary().IsLevelRecordCollected(10));
    EXPECT_EQ(DiaryModel().Goals.Index, 1);
    EXPECT_EQ(DiaryModel().Goals.Points, 0);
}

TEST_F(DiaryTest, CountsLoreAndBossLevelsBelowTheCurrentOne) {
    StartAt(14);
    // The limit of 100 does not reach past the current level: only 3, 10 and 13 lie below 14.
    EXPECT_EQ(Diary().CountCompletedLoreLevelsUpTo(100), 3);
    // The limit itself is included, so level 10 counts next to level 3.
    EXPECT_EQ(Diary().CountCompletedLoreLevelsUpTo(10), 2);
    EXPECT_EQ(Diary().CountCompletedLoreLevelsUpTo(2), 0);
}

TEST_F(DiaryTest, TheAlbumIsAsTallAsItsPagesUpToItsOwnHeight) {
    Localization::LoadAtOnce();
    struct Case {
        int Level;
        int Pages;
    };
    // Level 4 has page 3 behind it. Level 25 has 3, 10 and 20, as 13 and 23 are lore levels
    // without a page.
    for (const Case c : {Case{4, 1}, Case{25, 3}}) {
        StartAt(c.Level);
        const Handle<DiaryUI> popup = Instantiate(Templates::Require("Diary/DiaryPopup")->GetComponent<DiaryUI>());
        // Read from the template and not from the popup, whose own list changes its height to fit
        // the pages.
        const float authored =
            Templates::Require("Diary/DiaryPopup")->GetComponent<DiaryUI>()->Scroller->GetRectTransform().SizeDelta().Y;
        RunFrames(2);
        ASSERT_EQ(popup->UnlockedRecords.size(), static_cast<size_t>(c.Pages));
        const RecyclingList& list = *popup->Scroller;
        // The height wanted is the padding, one gap fewer than there are pages, and the height of
        // each page.
        float pages = list.Padding.Total().Y + list.Spacing * static_cast<float>(c.Pages - 1);
        for (int index = 0; index < c.Pages; ++index) {
            pages += popup->GetCellViewSize(index);
        }
        // Few pages shrink the list to fit; more than fit leave it at the template's height.
        EXPECT_FLOAT_EQ(list.GetRectTransform().SizeDelta().Y, std::min(pages, authored)) << c.Pages << " pages";
        // Removed before the next case replaces the profile that this popup was opened on.
        Destroy(&popup->GetSceneObject());
    }
}

}
}
