/*
 * Checks the saved side of the mode: coins, workers, processes, the end of a launch with its
 * compensation mail, and what a save carries. The component keeps its state in a model that the
 * tests read and change directly, and time moves only through SetClock. Several tests let the
 * clock pass the end of a launch and then call RefreshEventActivity, since the end takes effect in
 * that check. The process and worker tests need no running mine and work on the objects alone.
 */
#include "engine/reflect/Serializer.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/rewards/kinds/EventCoinsRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "modes/mining/idle_miner/IdleMinerCompensationProvider.h"
#include "modes/mining/idle_miner/IdleMinerTest.h"
#include "modes/mining/idle_miner/IdleMinerWorker.h"
#include "modes/mining/idle_miner/MiningProcess.h"

namespace game {
namespace {

using IdleMinerComponentTest = IdleMinerTest;

// Kept at file level for the plain callback below. It outlives a single test, so a test that
// counts must reset it first.
int coinChanges = 0;

void CountCoinChange() {
    coinChanges += 1;
}

TEST_F(IdleMinerComponentTest, ActivationSeedsCoinsAndTwoLevelOneWorkers) {
    ASSERT_TRUE(Miner().IsActive());
    EXPECT_EQ(Miner().Coins(), 40);
    EXPECT_EQ(Miner().Depth(), 0);
    EXPECT_EQ(Miner().NotSeenCoins, 0);
    ASSERT_EQ(Model().Workers.size(), 2u);
    for (const Ref<WorkerState>& worker : Model().Workers) {
        ASSERT_TRUE(worker);
        EXPECT_EQ(worker->Level, 1);
        EXPECT_TRUE(worker->IsUnlocked);
    }
}

TEST_F(IdleMinerComponentTest, CoinsCountAsUnseenOnlyWhileTheSceneIsClosedAndSpendingNeverGoesBelowZero) {
    // Starting from 40 coins the balance goes 45, 50, a refused 51, then 0. Only the first grant
    // counts as unseen, and closing the popup clears that count and the visible flag together.
    coinChanges = 0;
    Miner().OnCoinsChanged.Add(&CountCoinChange);
    Miner().AddCoins(5);
    EXPECT_EQ(Miner().NotSeenCoins, 5);
    Miner().OnIdleMinerOpened();
    Miner().AddCoins(5);
    EXPECT_EQ(Miner().NotSeenCoins, 5) << "the scene is open";
    EXPECT_FALSE(Miner().SpendCoins(51));
    EXPECT_EQ(Miner().Coins(), 50);
    EXPECT_TRUE(Miner().SpendCoins(50));
    EXPECT_EQ(Miner().Coins(), 0);
    EXPECT_EQ(coinChanges, 3) << "two grants and one spending; the refusal changes nothing";
    Miner().OnPopupClosed();
    EXPECT_EQ(Miner().NotSeenCoins, 0);
    EXPECT_FALSE(Miner().IsVisible);
}

TEST_F(IdleMinerComponentTest, AGrantOfMinerCoinsCreditsTheComponent) {
    New<IdleMinerCoinsReward>()->WithAmount(7)->Add(*Profile, "Test");
    EXPECT_EQ(Miner().Coins(), 47);
}

TEST_F(IdleMinerComponentTest, TheEndOfALaunchMailsThreeGemsACoin) {
    Miner().SetCoins(10);
    // One second past the end of a launch that lasts 604800 seconds, seven days, counted from Now
    // - 100. The ten coins left are taken away and mailed as 10 * 3 = 30 gems.
    SetClock(Now - 100 + 604800 + 1);
    Miner().RefreshEventActivity();
    EXPECT_FALSE(Miner().IsActive());
    EXPECT_EQ(Miner().Coins(), 0);
    const auto& mails = Profile->Mailbox().Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]->Header, "idleminer.mail.header");
    ASSERT_EQ(mails[0]->Rewards.size(), 1u);
    EXPECT_EQ(mails[0]->Rewards[0].Id, "IdleMinerCompensation");
    EXPECT_EQ(mails[0]->Rewards[0].Payload, R"({"Gems":30})");
    // The mail holds only an id and a JSON text. The provider turns that text back into rewards,
    // so writer and reader must agree on the "Gems" key.
    const RewardList gems = IdleMinerCompensationProvider().GetRewards(mails[0]->Rewards[0].Payload, false);
    ASSERT_EQ(gems.size(), 1u);
    EXPECT_EQ(gems[0]->Amount(), 30);
}

TEST_F(IdleMinerComponentTest, GemsPastTheRangeOfThePayloadArePaidAsTheMostItCarries) {
    // Three gems a coin would be 3000000000, more than a signed 32-bit integer holds. The amount
    // is capped at 2147483647 instead of wrapping to a negative number.
    Miner().SetCoins(1000000000);
    SetClock(Now - 100 + 604800 + 1);
    Miner().RefreshEventActivity();
    const auto& mails = Profile->Mailbox().Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0]->Rewards[0].Payload, R"({"Gems":2147483647})");
}

TEST_F(IdleMinerComponentTest, NoCoinsOrNoRateMailNothing) {
    Miner().SetCoins(0);
    SetClock(Now - 100 + 604800 + 1);
    Miner().RefreshEventActivity();
    EXPECT_TRUE(Profile->Mailbox().Mails().empty());
    // A text that is not JSON and an amount of zero both give an empty list, so the caller gets no
    // reward of nothing.
    EXPECT_TRUE(IdleMinerCompensationProvider().GetRewards("not json", false).empty());
    TakeError("does not read");
    EXPECT_TRUE(IdleMinerCompensationProvider().GetRewards(R"({"Gems":0})", false).empty());
}

TEST_F(IdleMinerComponentTest, TheLaunchIsHeldOpenWhileTheSceneIsVisible) {
    Miner().OnIdleMinerOpened();
    // The launch is over by the clock here, but the visible flag keeps the check from ending it.
    // Leaving for the main menu clears the flag, and it takes one more check to close the launch.
    SetClock(Now - 100 + 604800 + 1);
    Miner().RefreshEventActivity();
    EXPECT_TRUE(Miner().IsActive());
    Miner().BeforeMainMenuLoaded();
    EXPECT_TRUE(Miner().IsActive()) << "the checks run before the scene counts as left";
    EXPECT_FALSE(Miner().IsVisible);
    Miner().RefreshEventActivity();
    EXPECT_FALSE(Miner().IsActive());
}

TEST_F(IdleMinerComponentTest, TheNextFreeWorkerIsTheEarliestEndOfAnyProcess) {
    EXPECT_FALSE(Miner().HasFreeWorkerByTimestamp()) << "no process yet";
    // The fraction of a duration is dropped: the first ends at Now + 30, the second at Now - 10 +
    // 35 = Now + 25. The earlier end wins, and a worker counts as free from that very second.
    for (const auto& [start, duration] : std::vector<std::pair<std::int64_t, float>>{{Now, 30.9f}, {Now - 10, 35.5f}}) {
        Ref<MiningProcess> process = New<MiningProcess>();
        process->StartTimestamp = start;
        process->TotalDuration = duration;
        Model().ActiveProcesses.push_back(process);
    }
    Miner().UpdateNextFreeWorkerTimestamp();
    EXPECT_EQ(Model().NextFreeWorkerTimestamp, Now + 25);
    EXPECT_FALSE(Miner().HasFreeWorkerByTimestamp());
    SetClock(Now + 25);
    EXPECT_TRUE(Miner().HasFreeWorkerByTimestamp());
}

TEST_F(IdleMinerComponentTest, ASaveNotesTheLastActiveTimeAndTheArenaSetsTravelAsLists) {
    Ref<ArenaData> arena = New<ArenaData>();
    arena->ClearedObjectIds = {"4_-1", "3_-2"};
    arena->CollectedSceneDropIds = {"1_1"};
    Model().Arenas.push_back(arena);
    Miner().BeforeSave();
    EXPECT_EQ(Model().LastActiveTimestamp, Now);

    const engine::Json saved = engine::Serializer::Write(Model());
    // The ids were added as "4_-1", "3_-2" but are written sorted, so the order of insertion does
    // not show in the save.
    EXPECT_EQ(saved["Arenas"].At(0)["ClearedObjectIdsList"].Dump(), R"(["3_-2","4_-1"])");
    IdleMinerComponent::Model copy;
    engine::Serializer::Read(copy, saved);
    ASSERT_EQ(copy.Arenas.size(), 1u);
    EXPECT_EQ(copy.Arenas[0]->ClearedObjectIds, arena->ClearedObjectIds);
    EXPECT_EQ(copy.Arenas[0]->CollectedSceneDropIds, arena->CollectedSceneDropIds);
    EXPECT_EQ(copy.Workers.size(), 2u);
    EXPECT_EQ(copy.Coins, 40);
}

TEST(MiningProcessTest, APausedProcessStandsStillAndNeverCompletesByTime) {
    MiningProcess process;
    process.StartTimestamp = 40;
    process.TotalDuration = 120;
    // A stop time other than 0 means paused, and time is then measured up to it: 100 - 40 = 60 of
    // 120 seconds, whatever the clock says.
    process.StopTimestamp = 100;
    for (const std::int64_t now : {100, 500, 100000}) {
        EXPECT_FLOAT_EQ(process.GetProgress(now), 0.5f) << now;
        EXPECT_FLOAT_EQ(process.GetRemainingTime(now), 60.0f) << now;
        EXPECT_FALSE(process.CheckCompletion(now)) << now;
    }
    // Clearing the stop leaves the start at 40, so the pause itself counts as mined time and the
    // process ends at 40 + 120 = 160, that second included. Past the end, progress stays at 1 and
    // the remaining time at 0.
    process.StopTimestamp = 0;
    EXPECT_FALSE(process.CheckCompletion(159));
    EXPECT_TRUE(process.CheckCompletion(160));
    EXPECT_FLOAT_EQ(process.GetProgress(1000), 1.0f);
    EXPECT_FLOAT_EQ(process.GetRemainingTime(1000), 0.0f);
}

TEST_F(IdleMinerComponentTest, UpgradeCostsFollowTheTableThenRepeatItsLastStep) {
    IdleMinerWorker worker(New<WorkerState>(), Config);
    const std::vector<int> costs{50, 100, 200, 400, 800, 1200, 1600, 2000};
    for (size_t level = 1; level <= costs.size(); ++level) {
        worker.State()->Level = static_cast<int>(level);
        EXPECT_EQ(worker.GetUpgradeCost(), costs[level - 1]) << "level " << level;
    }
    // With one entry the step is the entry itself, so level 3 costs 70 + 2 * 70 = 210. An empty
    // table must still give a price.
    Config->WorkerUpgradeCosts = {70};
    worker.State()->Level = 3;
    EXPECT_EQ(worker.GetUpgradeCost(), 210);
    Config->WorkerUpgradeCosts = {};
    EXPECT_EQ(worker.GetUpgradeCost(), 4000);
    worker.Upgrade();
    EXPECT_EQ(worker.State()->Level, 4);
    // Each level above the first multiplies the speed by 1.1, so level 4 has 1.1 * 1.1 * 1.1 =
    // 1.331.
    EXPECT_NEAR(worker.GetSpeedMultiplier(), 1.331f, 1e-4f);
}

}
}
