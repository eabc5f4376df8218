/*
 * Tests the power fund through a real profile built over a configuration made in memory. The power
 * set on the equipment's stats decides which tasks are complete, buying a fund pays for those
 * tasks in gems, and collecting the last task moves the saved model on to the next fund. The
 * fixture pins the server timestamp and the DateTime clock to one moment, so the daily gift
 * depends on the time a test sets.
 */
#include "core/services/TimeController.h"
#include "engine/format/DateTime.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/powerfund/PowerFundComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A current profile with two funds: five tasks at 100 to 500 power paying 10 to 50 gems, then one with no task;
/// the last fund repeats 1,000 power higher each time.
class PowerFundTest : public EngineTest {
protected:
    // The configuration and both clocks are in place before the profile is built and loaded, so
    // loading already sees the fixed moment.
    PowerFundTest() {
        PowerFundConfig::FundSettings first{.PriceTier = 5};
        for (int32_t task = 1; task <= 5; ++task) {
            first.Tasks.push_back({.Power = task * 100, .GemsReward = task * 10});
        }
        PowerFundConfig::FundSettings second{.PriceTier = 10, .Tasks = {{.Power = 600, .GemsReward = 100}}};
        Config->Funds = {first, second};
        Config->LastFundAddPower = 1000;
        Config->DailyGiftReward = New<GoldReward>(5);
        TimeController::Instance().SetServerTimestamp(Start);
        DateTime::SetClock([] { return DateTime::UnixEpoch() + TimeSpan::FromSeconds(Start); });
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    ~PowerFundTest() override {
        // The current profile and the clock are global state, so both are put back here; otherwise
        // they would reach into the next test.
        IGetCurrentPlayer::SetProfile({});
        DateTime::SetClock({});
    }

    PowerFundComponent& Fund() const { return Profile->PowerFund(); }
    PowerFundComponent::Model& Model() const { return static_cast<PowerFundComponent::Model&>(*Fund().SavedData()); }

    void SetPower(int power) const {
        // ASSERT_TRUE returns from this helper only: with no stats the test is marked failed but
        // its body goes on.
        ASSERT_TRUE(Profile->Equip().Stats());
        Profile->Equip().Stats()->Power = power;
    }

    static constexpr int32_t Start = 1772445600;  // 2026-03-02 10:00 UTC.
    Ref<PowerFundConfig> Config = New<PowerFundConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(PowerFundTest, ATaskCompletesOnlyAboveItsTarget) {
    SetPower(300);
    // Tasks count from 0, so task 1 asks for 200 and task 2 for 300. The comparison is strict: 300
    // leaves task 2 open, 301 completes it.
    EXPECT_TRUE(Fund().IsTaskCompleted(1));
    EXPECT_FALSE(Fund().IsTaskCompleted(2));
    SetPower(301);
    EXPECT_TRUE(Fund().IsTaskCompleted(2));
    EXPECT_EQ(Fund().GetAccumulatedGemsAmount(), 10 + 20 + 30);
}

TEST_F(PowerFundTest, BuyingPaysTheCompletedTasksAndTheLastCollectionMovesToTheNextFund) {
    SetPower(350);
    const int gems = Profile->Resources().Gems();
    ASSERT_TRUE(Fund().PurchaseFund());
    EXPECT_EQ(Profile->Resources().Gems(), gems + 60);
    EXPECT_TRUE(Fund().IsPurchased());
    EXPECT_EQ(Model().CollectedTasks, (std::vector<int32_t>{0, 1, 2}));

    SetPower(1000);
    Fund().CollectTask(3);
    EXPECT_EQ(Model().ActiveNum, 0);
    // Tasks 3 and 4 pay 40 and 50, which brings the 60 of the purchase to 150.
    Fund().CollectTask(4);
    EXPECT_EQ(Model().ActiveNum, 1);
    EXPECT_TRUE(Model().CollectedTasks.empty());
    EXPECT_FALSE(Fund().IsPurchased()) << "the next fund is bought again";
    EXPECT_EQ(Profile->Resources().Gems(), gems + 150);
}

TEST_F(PowerFundTest, BuyingWithNothingCompletedGrantsNothingYet) {
    SetPower(10);
    // False here says that nothing was paid, not that the purchase failed: the fund counts as
    // bought.
    EXPECT_FALSE(Fund().PurchaseFund());
    EXPECT_TRUE(Fund().IsPurchased());
    EXPECT_FALSE(Fund().ShowNotification() && !Fund().CanCollectDailyGift());
}

TEST_F(PowerFundTest, TheLastFundRepeatsWithHigherTargets) {
    // Fund 1 is the last one configured, at 600. Each number past it adds 1,000: fund 2 gives
    // 1600, fund 3 gives 2600.
    const std::vector<std::pair<int32_t, int32_t>> targets = {{1, 600}, {2, 1600}, {3, 2600}};
    for (const auto& [active, target] : targets) {
        Model().ActiveNum = active;
        EXPECT_EQ(Fund().GetTaskTargetPower(0), target) << "fund " << active;
    }
}

TEST_F(PowerFundTest, TheDailyGiftGoesOncePerDay) {
    EXPECT_TRUE(Fund().CanCollectDailyGift());
    EXPECT_TRUE(Fund().ShowNotification());
    ASSERT_TRUE(Fund().CollectDailyGift());
    EXPECT_FALSE(Fund().CanCollectDailyGift());
    // Both time sources move on together by 86,400 seconds, to 10:00 of the next day.
    DateTime::SetClock([] { return DateTime::UnixEpoch() + TimeSpan::FromSeconds(Start + 86400); });
    TimeController::Instance().SetServerTimestamp(Start + 86400);
    EXPECT_TRUE(Fund().CanCollectDailyGift());
}

}
}
