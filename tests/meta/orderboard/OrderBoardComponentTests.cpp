/*
 * Plays the order board inside a full player profile: tasks are drawn into slots, finished,
 * collected, cancelled or skipped, and counted towards stage rewards and lore tasks. CheckTasks is
 * the step that fills slots, so most tests call it first, then change the state, move the clock or
 * the campaign level, and call it again. The fixture's configs are shared with the profile, and
 * BoardModel reaches the live saved data, so tests can set up a situation directly. Reload passes
 * the profile through its saved form to show what outlives a restart. Draws that fall back log
 * errors, which the tests concerned take out at the end.
 */
#include "battle/runtime/arena/LevelsConfig.h"
#include "engine/format/DateTime.h"
#include "meta/analytics_fixture/RecordedAnalytics.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/main_chain/MainChainConfig.h"
#include "meta/campaign/main_chain/MainLevelGeneratorComponent.h"
#include "meta/orderboard/OrderBoardComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/quests/achievements/Achievement.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/SocialAchievements.h"
#include "meta/quests/tutorials/FeatureQuestConditions.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/WalletPrices.h"
#include "meta/tutorials/QuestActions.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"
#include "support/PlayerClock.h"

#include <set>

namespace game {
namespace {

using Task = OrderBoardConfig::Task;

class NeverMet final : public IQuestCondition {
public:
    bool IsMet() const override { return false; }
};

/// A board of three slots from level 1 with one tier of three groups (rename, new avatar, watched ads), one start task
/// that counts renames, gold rewards of 10 times 1.55, a stage every two orders, and a campaign of generated segments
/// of ten levels whose fifth is a lore level and tenth a boss.
class OrderBoardTest : public EngineTest {
protected:
    OrderBoardTest() {
        Localization::LoadAtOnce();
        // Pinned before the profile is built, so slot timestamps can be compared with Start
        // exactly.
        SetNow(Start);
        Levels->GenerateLevels.LevelsInSegment = 10;
        Levels->GenerateLevels.BossLevelNum = 10;
        Levels->GenerateLevels.BonusLevelNum = 3;
        // With segments of ten this makes 5, 15, 25 the lore levels and 10, 20, 30 the boss
        // levels.
        Levels->GenerateLevels.LoreLevelNums = {5};
        Chain->Levels = Levels;
        Board->Slots = 3;
        Board->SlotsUnlockAtLevel = 1;
        // Cancelled and collected slots wait for different times, 60 and 120 seconds, so a test
        // can tell from the timestamp which path was taken.
        Board->CancelTaskTime = 60;
        Board->CollectTaskTime = 120;
        Board->TaskIgnoreCount = 3;
        Board->SkipPriceGemPerMinute = 1.0f;
        Board->Stages = {{.TasksToComplete = 2, .Reward = New<GoldReward>(100)},
                         {.TasksToComplete = 3, .Reward = New<GoldReward>(300)}};
        // Both numbers of the pair are equal, which keeps the paid amount the same on each run.
        Board->Rewards = {{.Rewards = {{.Reward = New<GoldReward>(10), .Multiplayer = {1.55f, 1.55f}}}}};
        // Id 100 is far from the drawn ids 1 to 3, so a slot's id shows where its task came from.
        Board->StartTasks = {MakeTask<Achievements::ChangeName>(100)};
        Board->Tasks = {{.Groups = {{"Rename", {MakeTask<Achievements::ChangeName>(1)}},
                                    {"Avatar", {MakeTask<Achievements::ChangeIcon>(2)}},
                                    {"Ads", {MakeTask<Achievements::WatchAds>(3)}}}}};
        Board->LoreTasksOverrides = {{.Level = 5, .Task = LoreTask("lore.five")}};
        Board->LoreTasks = {LoreTask("lore.a"), LoreTask("lore.b")};
        Board->LoreTasksBoss = {LoreTask("boss.a"), LoreTask("boss.b")};
        Board->LoreTasksRewards = {{.Reward = New<GoldReward>(20), .Multiplayer = {2.0f, 2.0f}}};
        Model = New<ProfileModel>();
        // No profile exists yet, so this first call loads the empty model and saves nothing.
        Reload();
    }
    ~OrderBoardTest() override { DateTime::SetClock({}); }

    template <class TType>
    static Ref<Task> MakeTask(int32_t id, int32_t amount = 1) {
        // The task type object serves twice: it tells what the order counts, and CompleteSlot
        // later reports that same object as the event.
        Ref<Task> task = New<Task>();
        task->TaskId = id;
        task->TaskType = New<TType>();
        task->Amount = amount;
        return task;
    }

    static OrderBoardConfig::LoreTask LoreTask(const std::string& goal) {
        OrderBoardConfig::LoreTask task;
        task.GoalText = goal;
        return task;
    }

    /// Saves the profile and loads a new one from the same record, as a restart does.
    void Reload() {
        if (Profile) {
            // Goes through JSON, so anything that is not written there is lost. The configs are
            // passed on unchanged.
            Model = ProfileModel::FromJson(Profile->Save().ToJson());
        }
        Profile = New<PlayerProfile>("Local", Model, ProfileConfigs{Chain, Board, Wallet});
        Profile->Load();
        // The tutorial actions and conditions under test are handed no profile, so the new one has
        // to be made the current one.
        IGetCurrentPlayer::SetProfile(Profile);
    }

    static void SetNow(int32_t unix) { PinClocks(unix); }

    /// The draw logs each fallback it takes; the tests that leave it few groups expect them.
    void TakeDrawErrors() {
        // Each call takes out one matching error, and the loop ends when none is left. No error at
        // all is fine too.
        while (TakeError("No available task")) {
        }
    }

    OrderBoardComponent& TheBoard() const { return Profile->OrderBoard(); }
    // This is the board's own data and not a copy, so a write here takes effect at the next call
    // on the board.
    OrderBoardComponent::Model& BoardModel() const {
        return static_cast<OrderBoardComponent::Model&>(*TheBoard().SavedData());
    }
    void SetCampaignLevel(int level) const {
        // Sets the level directly, without playing or winning the levels before it.
        static_cast<MainChainComponent::Model&>(*Profile->MainChain().SavedData()).Level = level;
    }
    std::vector<int32_t> SlotIds() const {
        std::vector<int32_t> ids;
        for (const OrderBoardComponent::Slot& slot : TheBoard().Slots()) {
            ids.push_back(slot.Id);
        }
        return ids;
    }
    /// Reports what the first slot counts until it is done.
    void CompleteSlot(int index) const {
        const OrderBoardComponent::Slot& slot = TheBoard().Slots()[static_cast<size_t>(index)];
        const auto& task = static_cast<const Task&>(*slot.Achievement->Config);
        // The event goes to the profile's achievements and not to the slot itself. It reports an
        // amount of 1, which is enough only for orders that MakeTask built with its default
        // amount.
        Profile->Achievements().ProcessData(dynamic_cast<const IAchievementData&>(*task.TaskType), 1);
    }

    static constexpr int32_t Start = 1772445600;  // 2026-03-02 10:00 UTC.
    Ref<LevelsConfig> Levels = New<LevelsConfig>();
    Ref<MainChainConfig> Chain = New<MainChainConfig>();
    // The profile keeps a reference to this object, so changes made in a test body apply without a
    // Reload.
    Ref<OrderBoardConfig> Board = New<OrderBoardConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<ProfileModel> Model;
    Ref<PlayerProfile> Profile;
};

TEST_F(OrderBoardTest, FirstCheckHandsOutTheStartTaskThenOneTaskOfEachGroup) {
    TheBoard().CheckTasks();

    ASSERT_EQ(TheBoard().Slots().size(), 3u);
    EXPECT_EQ(TheBoard().Slots()[0].Id, 100);
    // The set drops duplicates, so a size of 2 proves that the two drawn slots hold different
    // tasks.
    const std::set<int32_t> drawn = {TheBoard().Slots()[1].Id, TheBoard().Slots()[2].Id};
    EXPECT_EQ(drawn.size(), 2u);
    // Three slots were filled but this counter stands at 1, in line with the single start task.
    EXPECT_EQ(BoardModel().Tasks, 1);
    for (const OrderBoardComponent::Slot& slot : TheBoard().Slots()) {
        EXPECT_TRUE(slot.Achievement);
        EXPECT_EQ(slot.Timestamp, Start);
    }
}

TEST_F(OrderBoardTest, BoardHasOneSlotUntilItsLevelThenGrowsOnceAndRestartsTheStages) {
    Board->SlotsUnlockAtLevel = 4;
    TheBoard().CheckTasks();
    EXPECT_EQ(TheBoard().Slots().size(), 1u);

    // Set by hand to values other than zero, so that the reset which comes with the growth can be
    // seen.
    BoardModel().CompletedTasks = 5;
    BoardModel().Stage = 1;
    // Reaching SlotsUnlockAtLevel exactly is enough for the board to grow.
    SetCampaignLevel(4);
    TheBoard().CheckTasks();
    EXPECT_EQ(TheBoard().Slots().size(), 3u);
    EXPECT_EQ(TheBoard().CompletedTasks(), 0);
    EXPECT_EQ(TheBoard().Stage(), 0);
}

TEST_F(OrderBoardTest, LockedBoardCreatesNothing) {
    Board->UnlockCondition = New<NeverMet>();
    // Without the condition this same call would fill three slots.
    TheBoard().CheckTasks();
    EXPECT_TRUE(TheBoard().Slots().empty());
}

TEST_F(OrderBoardTest, CollectingPaysTheScaledRewardAndEmptiesTheSlotForItsCooldown) {
    TheBoard().CheckTasks();
    EXPECT_FALSE(TheBoard().CollectReward(0)) << "An unfinished order pays nothing";

    CompleteSlot(0);
    // Read just before the payment, so the check does not depend on the balance the profile
    // started with.
    const int64_t gold = Profile->Resources().Gold();
    const Ref<ReceivedRewards> received = TheBoard().CollectReward(0);

    ASSERT_TRUE(received);
    // 10 x 1.55 = 15.5, and the fraction is cut off, not rounded.
    EXPECT_EQ(Profile->Resources().Gold() - gold, 15) << "trunc(1.55 x 10)";
    const OrderBoardComponent::Slot& slot = TheBoard().Slots()[0];
    EXPECT_FALSE(slot.Achievement);
    EXPECT_EQ(slot.Id, -1);
    // For an empty slot the timestamp is the end of its cooldown, here CollectTaskTime. For a
    // filled one it is the time the order was handed out.
    EXPECT_EQ(slot.Timestamp, Start + 120);
    EXPECT_EQ(TheBoard().CompletedTasks(), 1);
    EXPECT_EQ(TheBoard().TasksCompletedToday(), 1);
    // A collected order joins the same list as cancelled ones, which keeps it out of the next
    // draws.
    EXPECT_EQ(BoardModel().CancelTasks, std::vector<int32_t>{100});
    EXPECT_FALSE(TheBoard().CollectReward(0)) << "An empty slot pays nothing";

    TheBoard().CheckTasks();
    EXPECT_FALSE(TheBoard().Slots()[0].Achievement) << "The cooldown holds";
    // One second past the end of the cooldown. The clock alone does not fill the slot, CheckTasks
    // has to run again.
    SetNow(Start + 121);
    TheBoard().CheckTasks();
    EXPECT_TRUE(TheBoard().Slots()[0].Achievement);
}

TEST_F(OrderBoardTest, ACollectedOrderIsReportedUnderTheFullNameOfItsTaskType) {
    // Recording starts before the collect, which is the call that sends the event.
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    TheBoard().CheckTasks();
    CompleteSlot(0);
    TheBoard().CollectReward(0);

    const std::vector<Json> sent = analytics->Sent("OrderComplete");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["Id"].AsText(), "Achievements.ChangeName");
    // MakeTask sets no difficulty, so this is the default one. Tier is the index of the tier,
    // hence 0 for the first.
    EXPECT_EQ(sent[0]["Difficulty"].AsText(), "Easy");
    EXPECT_EQ(sent[0]["Tier"].AsInteger(), 0);
}

TEST_F(OrderBoardTest, ATutorialSetsWhenTheFirstEmptySlotFills) {
    TheBoard().CheckTasks();
    CompleteSlot(0);
    TheBoard().CollectReward(0);
    QuestActions::SetOrderBoardTaskTime action;
    action.RemainTime = 5;
    Routine play = action.Play();
    // False means that the routine has nothing left to do, so the single step has already set the
    // time.
    EXPECT_FALSE(play.Step()) << "Ends at once";

    EXPECT_EQ(TheBoard().Slots()[0].Timestamp, Start + 5) << "Instead of the cooldown's end at Start + 120";
    SetNow(Start + 6);
    TheBoard().CheckTasks();
    EXPECT_TRUE(TheBoard().Slots()[0].Achievement);
}

TEST_F(OrderBoardTest, AnUntouchedOrderCanBeDroppedOnceEnoughLevelsPassed) {
    SetCampaignLevel(2);
    TheBoard().CheckTasks();
    QuestConditions::HasOrderBoardTaskForRemove condition;
    condition.Levels = 3;
    // The slot remembers the campaign level at which its order was handed out, and the condition
    // measures from there.
    const int32_t assigned = TheBoard().Slots()[0].Level;
    // With Levels at 3, an order from level 2 may not be dropped at level 5 (3 passed), but may at
    // level 6 (4 passed).
    SetCampaignLevel(assigned + 3);
    EXPECT_FALSE(condition.IsMet()) << "Levels passed must exceed Levels";

    SetCampaignLevel(assigned + 4);
    ASSERT_EQ(condition.GetSlot(), &TheBoard().Slots()[0]);
    CompleteSlot(0);
    // Compared with slot 0 and not with null, because the condition may now offer one of the other
    // untouched orders.
    EXPECT_NE(condition.GetSlot(), &TheBoard().Slots()[0]) << "A finished order is not dropped";
}

TEST_F(OrderBoardTest, RecentIdsKeepOnlyTheNewestUpToTheIgnoreCount) {
    TheBoard().CheckTasks();
    for (int round = 0; round < 4; ++round) {
        // A zero timestamp puts the end of the cooldown in the past, so the emptied slot refills
        // although the clock stands still.
        TheBoard().Slots()[0].Timestamp = 0;
        TheBoard().CheckTasks();
        TheBoard().Cancel(0);
    }
    // Four orders were cancelled, but TaskIgnoreCount is 3, so the oldest id has been pushed out.
    // Without the limit the list would block more and more tasks from being drawn.
    EXPECT_EQ(BoardModel().CancelTasks.size(), 3u);
    // A cancel uses CancelTaskTime, 60 seconds, and not the 120 of a collected order.
    EXPECT_EQ(TheBoard().Slots()[0].Timestamp, Start + 60);
    EXPECT_EQ(TheBoard().CompletedTasks(), 0) << "A cancel counts nothing";
    // Three ignored ids leave the draw few groups to choose from, so it may have fallen back.
    TakeDrawErrors();
}

TEST_F(OrderBoardTest, SkipPriceIsAGemAMinuteLeftAndAtLeastOne) {
    // Seconds left are divided by 60 and cut off: 150 gives 2 and 90 gives 1. 59 seconds would
    // give 0 and a time already past would go below zero, so both are raised to 1.
    const std::pair<int, int> cases[] = {{150, 2}, {90, 1}, {59, 1}, {-30, 1}, {600, 10}};
    for (const auto& [left, gems] : cases) {
        EXPECT_EQ(Board->GetSkipPrice(Start + left)->Value, gems) << left << " s left";
    }
}

TEST_F(OrderBoardTest, SkipPaysGemsAndFillsTheSlotAtOnceOrChangesNothing) {
    TheBoard().CheckTasks();
    CompleteSlot(0);
    TheBoard().CollectReward(0);
    const int gems = Profile->Resources().Gems();
    // Takes away every gem, so the skip cannot be paid and has to leave the slot empty.
    Profile->Resources().SubstractGems(gems, "Test");
    EXPECT_FALSE(TheBoard().Skip(0));
    EXPECT_FALSE(TheBoard().Slots()[0].Achievement);

    Profile->Resources().AddGems(5, "Test");
    EXPECT_TRUE(TheBoard().Skip(0));
    // 120 seconds at one gem a minute cost 2, and 5 - 2 = 3.
    EXPECT_EQ(Profile->Resources().Gems(), 3) << "120 s left costs 2 gems";
    // No CheckTasks stands between the payment and this check, so Skip fills the slot itself.
    EXPECT_TRUE(TheBoard().Slots()[0].Achievement);
}

TEST_F(OrderBoardTest, StageRewardNeedsItsOrdersKeepsTheSurplusAndRepeatsTheLastStage) {
    // No orders are collected yet and the first stage asks for 2, so there is nothing to pay.
    EXPECT_FALSE(TheBoard().CollectStageReward());
    BoardModel().CompletedTasks = 3;
    const int64_t gold = Profile->Resources().Gold();

    EXPECT_TRUE(TheBoard().CollectStageReward());
    EXPECT_EQ(Profile->Resources().Gold() - gold, 100);
    // The stage takes its 2 orders from the 3, and the remaining one counts towards the next
    // stage.
    EXPECT_EQ(TheBoard().CompletedTasks(), 1);
    EXPECT_EQ(TheBoard().Stage(), 1);

    BoardModel().CompletedTasks = 3;
    // Only two stages exist, so index 7 is past the end and the last one applies: 3 - 3 = 0 orders
    // remain.
    BoardModel().Stage = 7;
    EXPECT_TRUE(TheBoard().CollectStageReward());
    EXPECT_EQ(TheBoard().CompletedTasks(), 0) << "Past the end the last stage's three orders count";

    BoardModel().TasksToday = 4;
    // A new day starts the stages and the day's count from zero.
    TheBoard().UpdateActiveDay();
    EXPECT_EQ(TheBoard().Stage(), 0);
    EXPECT_EQ(TheBoard().TasksCompletedToday(), 0);
}

TEST_F(OrderBoardTest, ProgressSurvivesARestart) {
    TheBoard().CheckTasks();
    const std::vector<int32_t> ids = SlotIds();
    // Finished but not collected, the state in which a lost save would cost the player a reward.
    CompleteSlot(1);

    Reload();

    // Ids are compared in order, so each task must come back in its own slot and must not be drawn
    // anew.
    EXPECT_EQ(SlotIds(), ids);
    ASSERT_TRUE(TheBoard().Slots()[1].Achievement);
    EXPECT_TRUE(TheBoard().Slots()[1].Achievement->IsCompleted());
    EXPECT_TRUE(TheBoard().CollectReward(1));
}

TEST_F(OrderBoardTest, TwoSlotsWithOneTaskKeepTheirOwnProgressAfterARestart) {
    // With a single task to draw, all three slots fall back to it. An amount of 5 keeps the values
    // 4 and 2 below completion.
    Board->Tasks[0].Groups = {{"Rename", {MakeTask<Achievements::ChangeName>(1, 5)}}};
    // Otherwise the first slot would get task 100 and the slots would not share one id.
    Board->StartTasks.clear();
    TheBoard().CheckTasks();
    ASSERT_EQ(SlotIds(), (std::vector<int32_t>{1, 1, 1}));
    TheBoard().Slots()[0].Achievement->Value = 4;
    TheBoard().Slots()[1].Achievement->Value = 2;

    Reload();

    ASSERT_TRUE(TheBoard().Slots()[1].Achievement);
    // Each slot needs an achievement of its own. If progress were looked up by task id, both slots
    // would show the same value after loading.
    EXPECT_NE(TheBoard().Slots()[0].Achievement, TheBoard().Slots()[1].Achievement);
    EXPECT_FLOAT_EQ(TheBoard().Slots()[0].Achievement->Value, 4);
    EXPECT_FLOAT_EQ(TheBoard().Slots()[1].Achievement->Value, 2);
    TakeDrawErrors();
}

TEST_F(OrderBoardTest, TierFollowsTheOrdersCollectedTodayLimitByLimit) {
    // Limits are totals for the day, and a tier ends when its limit is reached: 0 to 2 orders draw
    // from the first tier, 3 to 5 from the second. The last has no limit and takes everything from
    // 6 on.
    Board->Tasks = {{.Groups = {{"A", {MakeTask<Achievements::ChangeName>(1)}}}, .Limit = 3},
                    {.Groups = {{"B", {MakeTask<Achievements::ChangeName>(2)}}}, .Limit = 6},
                    {.Groups = {{"C", {MakeTask<Achievements::ChangeName>(3)}}}}};
    const std::pair<int, int> cases[] = {{0, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {40, 3}};
    for (const auto& [today, id] : cases) {
        BoardModel().TasksToday = today;
        const Ref<Task> task = TheBoard().GetRandomTask();
        ASSERT_TRUE(task);
        EXPECT_EQ(task->TaskId, id) << today << " collected today";
    }
}

TEST_F(OrderBoardTest, DrawSkipsRecentAndWeightlessTasksUntilTheLastFallback) {
    Board->Tasks = {
        {.Groups = {{"A", {MakeTask<Achievements::ChangeName>(1), MakeTask<Achievements::ChangeIcon>(2)}}}}};
    Board->Tasks[0].Groups[0].Tasks[1]->Weight = 0.0f;
    // Now task 1 is recent and task 2 has no weight, so the normal draw finds nothing. The last
    // fallback ignores the recent list but still respects the weight.
    BoardModel().CancelTasks = {1};
    // Repeated because the draw is random, and one lucky result would prove little.
    for (int draw = 0; draw < 5; ++draw) {
        const Ref<Task> task = TheBoard().GetRandomTask();
        ASSERT_TRUE(task) << "The recent task comes back through the last fallback";
        EXPECT_EQ(task->TaskId, 1);
    }
    Board->Tasks[0].Groups[0].Tasks[0]->Weight = 0.0f;
    // With no weight left even the last fallback has no candidate, so callers must expect an empty
    // result.
    EXPECT_FALSE(TheBoard().GetRandomTask());
    TakeDrawErrors();
}

TEST_F(OrderBoardTest, ExpiredTaskIsReplacedEvenWhenDone) {
    Board->StartTasks.clear();
    Board->Tasks = {{.Groups = {{"A", {MakeTask<Achievements::ChangeName>(1)}}}}};
    // Two hours are 7200 seconds. The order is still there at exactly 7200 and is replaced at
    // 7201.
    Board->Tasks[0].Groups[0].Tasks[0]->RemoveAfterHours = 2;
    Board->Slots = 1;
    TheBoard().CheckTasks();
    CompleteSlot(0);
    // Kept to compare the objects themselves, since the replacement comes from the same single
    // task and has the same id.
    const Ref<Achievement> first = TheBoard().Slots()[0].Achievement;

    SetNow(Start + 7200);
    TheBoard().CheckTasks();
    EXPECT_EQ(TheBoard().Slots()[0].Achievement, first);
    SetNow(Start + 7201);
    TheBoard().CheckTasks();
    ASSERT_TRUE(TheBoard().Slots()[0].Achievement);
    EXPECT_NE(TheBoard().Slots()[0].Achievement, first);
    // The old order was finished but not collected. Its progress goes with it, and the new one
    // starts unfinished.
    EXPECT_FALSE(TheBoard().Slots()[0].Achievement->IsCompleted());
    TakeDrawErrors();
}

TEST_F(OrderBoardTest, AdvertisementRestoreCountsTheViewAndCollectsTheAdsOrder) {
    Board->StartTasks.clear();
    Board->Tasks = {{.Groups = {{"Ads", {MakeTask<Achievements::WatchAds>(3)}}}}};
    Board->Slots = 1;
    // The name tells which offer the advertisement was for. The board answers only for "Task" and
    // refuses others, such as this one.
    EXPECT_FALSE(TheBoard().Restore("Energy"));
    EXPECT_TRUE(TheBoard().Restore("Task")) << "Accepted even without an ads order";

    TheBoard().CheckTasks();
    // One view completes the ads order, whose amount is 1, and Restore collects it in the same
    // call. That is why the slot is empty right after.
    EXPECT_TRUE(TheBoard().Restore("Task"));
    EXPECT_FALSE(TheBoard().Slots()[0].Achievement);
    EXPECT_EQ(TheBoard().CompletedTasks(), 1);
}

TEST_F(OrderBoardTest, DescriptionPutsTheRequiredAmountInItsFirstParameter) {
    const Ref<Task> task = MakeTask<Achievements::ChangeName>(1, 10);
    task->DescriptionKey = "{0} renames";
    task->DescriptionParams = {"RequiredAmount"};
    Achievement achievement;
    // Differs from the task's own amount of 10, which shows that the text uses the achievement's
    // figure.
    achievement.RequiredAmount = 2.5f;
    EXPECT_EQ(task->GetDescription(&achievement), "2.5 renames");
    // The placeholder must stay in the config. If the number were written over it, later
    // descriptions would keep showing 2.5.
    EXPECT_EQ(task->DescriptionParams.front(), "RequiredAmount");
}

TEST_F(OrderBoardTest, EditorGivesNewAndRepeatedTaskIdsFreshOnes) {
    // The counter holds the last id given out, so the first fresh one is 11.
    Board->TaskId = 10;
    Board->Tasks = {{.Groups = {{"A",
                                 {MakeTask<Achievements::ChangeName>(5), MakeTask<Achievements::ChangeName>(5),
                                  MakeTask<Achievements::ChangeName>(0)}}}}};
    Board->StartTasks = {MakeTask<Achievements::ChangeName>(5)};
    Board->UpdateTaskIds();
    const std::vector<Ref<Task>>& tasks = Board->Tasks[0].Groups[0].Tasks;
    // Tasks in the tiers are visited before the start tasks, so the first 5 seen keeps its id. The
    // second 5, the 0 and the start task's 5 get 11, 12 and 13.
    EXPECT_EQ(tasks[0]->TaskId, 5);
    EXPECT_EQ(tasks[1]->TaskId, 11);
    EXPECT_EQ(tasks[2]->TaskId, 12);
    EXPECT_EQ(Board->StartTasks[0]->TaskId, 13);
    // The lookup by id covers start tasks as well as those in the tiers.
    EXPECT_EQ(Board->GetConfig(13), Board->StartTasks[0]);
}

TEST_F(OrderBoardTest, LoreTasksComeFromOverridesThenBySegment) {
    // Level 5 has an override. The general list begins with the next lore level, 15, and then
    // takes turns by segment.
    EXPECT_EQ(TheBoard().GetLoreTask(5)->GoalText, "lore.five");
    EXPECT_EQ(TheBoard().GetLoreTask(15)->GoalText, "lore.a");
    EXPECT_EQ(TheBoard().GetLoreTask(25)->GoalText, "lore.b");
    EXPECT_EQ(TheBoard().GetLoreTask(35)->GoalText, "lore.a") << "The list repeats";
    // Boss levels have their own list, which begins at the first boss, level 10.
    EXPECT_EQ(TheBoard().GetLoreTask(10)->GoalText, "boss.a");
    EXPECT_EQ(TheBoard().GetLoreTask(20)->GoalText, "boss.b");
    // The search starts after the given level, so a level that is itself a lore or boss level is
    // not returned.
    EXPECT_EQ(TheBoard().GetNextLoreTaskLevel(5), 10);
    EXPECT_EQ(TheBoard().GetNextLoreTaskLevel(10), 15);
}

TEST_F(OrderBoardTest, WonLoreLevelsBecomeClaimableOneClaimAtATime) {
    EXPECT_FALSE(TheBoard().CanClaimLoreTask());
    // With nothing won this gives 1 and not the first lore level, 5.
    EXPECT_EQ(TheBoard().GetCurrentLoreTaskLevelIndex(true), 1);
    EXPECT_FALSE(TheBoard().ClaimLoreTaskReward());

    // At level 12 the lore level 5 and the boss level 10 are both behind the player, so two claims
    // are open.
    SetCampaignLevel(12);
    // Setting the level by hand skips what a win would do, so this call has to catch up before the
    // claims are checked.
    TheBoard().BeforeMainMenuLoaded();
    EXPECT_EQ(TheBoard().GetNextLoreLevel(), 15) << "The catch-up moves to the next lore or boss level";
    EXPECT_TRUE(TheBoard().CanClaimLoreTask());
    EXPECT_EQ(TheBoard().GetCurrentLoreTaskLevelIndex(true), 5);
    // The lore reward of 20 gold times 2.0.
    EXPECT_EQ(TheBoard().GetLoreTaskReward(*TheBoard().GetCurrentLoreTask(true))->Amount(), 40);

    const int64_t gold = Profile->Resources().Gold();
    EXPECT_TRUE(TheBoard().ClaimLoreTaskReward());
    EXPECT_EQ(Profile->Resources().Gold() - gold, 40);
    // Claims go in level order: after 5 comes 10. The one after that would be 15, which is not won
    // yet, so the second claim is the last.
    EXPECT_EQ(TheBoard().GetCurrentLoreTaskLevelIndex(true), 10);
    // Zero marks a reward that has not been drawn. A value left over from the claimed task would
    // be paid again for the next one.
    EXPECT_FLOAT_EQ(BoardModel().Lore.RewardAmount, 0.0f) << "The next task draws its own reward";
    EXPECT_TRUE(TheBoard().ClaimLoreTaskReward());
    EXPECT_FALSE(TheBoard().CanClaimLoreTask());
}

TEST_F(OrderBoardTest, LoreLevelsGiveTheCampaignTheirPresets) {
    Board->LoreTasksOverrides[0].Task.Level.ArenaName = "Camp";
    // Index 1 is the boss of the second segment, so this preset shows up at level 20.
    Board->LoreTasksBoss[1].Level.ArenaName = "Lair";
    EXPECT_EQ(Profile->MainLevelGenerator().GetLoreLevel(5)->ArenaName, "Camp");
    EXPECT_EQ(Profile->MainLevelGenerator().GetRandomBossLevel(20)->ArenaName, "Lair");
    EXPECT_EQ(Board->GetLevels().size(), 1u);
    // One override, two lore tasks and two boss tasks make five.
    EXPECT_EQ(Board->GetAllLevels().size(), 5u);
}

TEST_F(OrderBoardTest, TheContentCheckRefusesAStartTaskWhoseDifficultyPaysNothing) {
    OrderBoardConfig::DiaryGoal goal;
    goal.Levels = 1;
    Board->DiaryGoals = {goal};
    // The fixture's only reward table is for the default difficulty, so a hard order would have
    // nothing to pay.
    Board->StartTasks.front()->TaskDifficulty = OrderBoardConfig::Difficulty::Hard;
    try {
        Board->CheckContent();
        // Reached only if the check threw nothing.
        FAIL() << "a start order without a reward table passed the check";
    } catch (const Error& error) {
        // The text is checked too, so that an Error raised by another rule does not pass for this
        // one.
        EXPECT_NE(std::string(error.what()).find("order task 100 has a difficulty without rewards"), std::string::npos)
            << error.what();
    }
}

}
}
