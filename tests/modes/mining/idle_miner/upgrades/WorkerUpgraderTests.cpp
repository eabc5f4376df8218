/*
 * Checks the prices of worker upgrades, what an upgrade takes and changes, and the score it leaves
 * on the event's leaderboard. The workers wrap the states held in the profile's model, so a test
 * can set a level or a lock directly and the upgrader sees it.
 */
#include "meta/leagues/LeagueComponent.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "modes/mining/idle_miner/IdleMinerWorker.h"
#include "modes/mining/idle_miner/menu/IdleMinerLeaderboardSeasonTimeGetter.h"
#include "modes/mining/idle_miner/upgrades/WorkerUpgrader.h"
#include "modes/mining/idle_miner_fixture/IdleMinerLaunchTest.h"

namespace game {
namespace {

/// A current profile whose idle miner runs a launch since 100 s ago, with upgrade costs 100, 200 and 350 and a
/// leaderboard of its own, and an upgrader over its two workers.
class WorkerUpgraderTest : public IdleMinerLaunchTest {
protected:
    WorkerUpgraderTest() {
        Config->WorkerUpgradeCosts = {100, 200, 350};
        // Added before StartProfile, so that the profile is built with this leaderboard; Score()
        // reads through it without a check.
        Leagues->Leaderboards.push_back(
            {.Type = LeaderboardType::IdleMiner, .Season = New<IdleMinerLeaderboardSeasonTimeGetter>()});
        StartProfile();
        Miner().RefreshEventActivity();
        for (const Ref<WorkerState>& state : Miner().ModelData().Workers) {
            Workers.push_back(New<IdleMinerWorker>(state, Config));
        }
        Upgrader = New<WorkerUpgrader>(Workers, nullptr);
    }

    int Score() const { return Profile->League().GetLeaderboard(LeaderboardType::IdleMiner)->Score; }

    std::vector<Ref<IdleMinerWorker>> Workers;
    Ref<WorkerUpgrader> Upgrader;
};

TEST_F(WorkerUpgraderTest, ThePriceFollowsTheTableAndRepeatsItsLastStepBeyondIt) {
    ASSERT_EQ(Workers.size(), 2u);
    struct Case {
        int Level;
        int Price;
    };
    // Level 1 pays the first entry. Beyond the table the last step, 350 - 200 = 150, is added per
    // level: level 4 costs 350 + 150 = 500 and level 6 costs 350 + 3 * 150 = 800.
    for (const Case& test : {Case{1, 100}, Case{3, 350}, Case{4, 500}, Case{6, 800}}) {
        Workers[0]->State()->Level = test.Level;
        EXPECT_EQ(Upgrader->GetWorkerUpgradeCost(0), test.Price) << "level " << test.Level;
    }
    // An index without a worker costs 0 instead of failing.
    EXPECT_EQ(Upgrader->GetWorkerUpgradeCost(2), 0);
    EXPECT_EQ(Upgrader->GetWorkerUpgradeCost(-1), 0);
}

TEST_F(WorkerUpgraderTest, UpgradingAllTakesOnePriceRaisesEveryWorkerAndSetsTheScore) {
    Miner().SetCoins(99);
    EXPECT_FALSE(Upgrader->CanUpgradeAllWorkers());
    Upgrader->UpgradeAllWorkers();
    EXPECT_EQ(Miner().Coins(), 99);
    EXPECT_EQ(Workers[0]->State()->Level, 1);

    Miner().SetCoins(150);
    Upgrader->UpgradeAllWorkers();
    // 150 - 100 = 50: two workers rise for the price of one.
    EXPECT_EQ(Miner().Coins(), 50);
    EXPECT_EQ(Workers[0]->State()->Level, 2);
    EXPECT_EQ(Workers[1]->State()->Level, 2);
    EXPECT_EQ(Score(), 2);
}

TEST_F(WorkerUpgraderTest, OneWorkerUpgradesAloneAndTheBestLevelIsTheScore) {
    Workers[1]->State()->Level = 4;
    Miner().SetCoins(1000);
    EXPECT_TRUE(Upgrader->CanUpgradeWorker(1));
    Upgrader->UpgradeWorker(1);
    // Worker 1 stood at level 4, whose price is 500.
    EXPECT_EQ(Miner().Coins(), 500);
    EXPECT_EQ(Workers[1]->State()->Level, 5);
    EXPECT_EQ(Workers[0]->State()->Level, 1);
    EXPECT_EQ(Score(), 5);
    // The remaining 500 coins would cover this worker's price of 100, so only the lock can refuse
    // it.
    Workers[0]->State()->IsUnlocked = false;
    EXPECT_FALSE(Upgrader->CanUpgradeWorker(0)) << "a locked worker";
    EXPECT_FALSE(Upgrader->CanUpgradeWorker(2));
}

}
}
