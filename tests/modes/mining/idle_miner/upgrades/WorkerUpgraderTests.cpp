#include "core/services/TimeController.h"
#include "meta/leagues/LeagueComponent.h"
#include "meta/leagues/LeagueConfig.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "modes/mining/idle_miner/IdleMinerWorker.h"
#include "modes/mining/idle_miner/menu/IdleMinerLeaderboardSeasonTimeGetter.h"
#include "modes/mining/idle_miner/upgrades/WorkerUpgrader.h"
#include "support/EngineTest.h"

namespace game {
namespace {

constexpr int Now = 1772445600;
constexpr int LaunchLength = 604800;

/// A current profile whose idle miner runs a launch since 100 s ago, with upgrade costs 100, 200 and 350 and a
/// leaderboard of its own, and an upgrader over its two workers.
class WorkerUpgraderTest : public EngineTest {
protected:
    WorkerUpgraderTest() {
        Event->Enabled = true;
        Event->StartNum = 1;
        Event->StartTime = Now - 100;
        Event->Interval = 7 * LaunchLength;
        Event->Duration = LaunchLength;
        Event->WorkerUpgradeCosts = {100, 200, 350};
        Leagues->Leaderboards.push_back(
            {.Type = LeaderboardType::IdleMiner, .Season = New<IdleMinerLeaderboardSeasonTimeGetter>()});
        SetClock(Now);
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Event, Leagues, Mail, WalletConfig});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Profile->GameStart();
        Miner().RefreshEventActivity();
        for (const Ref<WorkerState>& state : Miner().ModelData().Workers) {
            Workers.push_back(New<IdleMinerWorker>(state, Event));
        }
        Upgrader = New<WorkerUpgrader>(Workers, nullptr);
    }

    ~WorkerUpgraderTest() override {
        IGetCurrentPlayer::SetProfile(nullptr);
        TimeController::Instance().SetServerTimestamp(0);
    }

    static void SetClock(int timestamp) {
        TimeController::Instance().SetServerTimestamp(timestamp);
        RunFrames();
    }

    IdleMinerComponent& Miner() const { return Profile->IdleMiner(); }
    int Score() const { return Profile->League().GetLeaderboard(LeaderboardType::IdleMiner)->Score; }

    Ref<IdleMinerConfig> Event = New<IdleMinerConfig>();
    Ref<LeagueConfig> Leagues = New<LeagueConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> WalletConfig = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
    std::vector<Ref<IdleMinerWorker>> Workers;
    Ref<WorkerUpgrader> Upgrader;
};

TEST_F(WorkerUpgraderTest, ThePriceFollowsTheTableAndRepeatsItsLastStepBeyondIt) {
    ASSERT_EQ(Workers.size(), 2u);
    struct Case {
        int Level;
        int Price;
    };
    for (const Case& test : {Case{1, 100}, Case{3, 350}, Case{4, 500}, Case{6, 800}}) {
        Workers[0]->State()->Level = test.Level;
        EXPECT_EQ(Upgrader->GetWorkerUpgradeCost(0), test.Price) << "level " << test.Level;
    }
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
    EXPECT_EQ(Miner().Coins(), 500);
    EXPECT_EQ(Workers[1]->State()->Level, 5);
    EXPECT_EQ(Workers[0]->State()->Level, 1);
    EXPECT_EQ(Score(), 5);
    Workers[0]->State()->IsUnlocked = false;
    EXPECT_FALSE(Upgrader->CanUpgradeWorker(0)) << "a locked worker";
    EXPECT_FALSE(Upgrader->CanUpgradeWorker(2));
}

}
}
