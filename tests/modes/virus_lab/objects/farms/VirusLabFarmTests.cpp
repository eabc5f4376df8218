/*
 * Checks a farm's stock, collecting, upgrades and paid filling. The farm object holds no progress
 * of its own in these tests: levels and the banked stock sit in the profile under the farm id, the
 * formulas sit on the farm point, and the level rules come from the event configuration. The stock
 * is what was banked at a timestamp plus the income since then, so tests bank an amount, move the
 * server clock and run a frame before they read it.
 */
#include "core/services/TimeController.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "modes/virus_lab/objects/farms/VirusLabFarm.h"
#include "modes/virus_lab/objects/farms/VirusLabFarmPoint.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "support/EngineTest.h"

namespace game {
namespace {

constexpr int Now = 1772445600;

/// One farm of the map's farm template with its own formulas, under a profile whose event has two farm levels.
class VirusLabFarmTest : public EngineTest {
protected:
    VirusLabFarmTest() {
        Config->Farm.MaxLevelByFarmLevel = {2, 4};
        // Each entry pairs the coins a farm level costs with the skill upgrades needed in total.
        // The first level thus takes 5 coins and 2 upgrades, the next 9 coins and 5 upgrades.
        Config->Farm.FarmLevels = {{5, 2}, {9, 5}, {20, 9}};
        Config->Farm.FarmLevelBonusPercent = {0, 50};
        Config->Farm.FillPriceGemsPerMinute = 2;
        TimeController::Instance().SetServerTimestamp(Now);
        // A new server timestamp is followed by a frame here and in the tests, before anything
        // reads the time.
        RunFrames();
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Config});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Point = SpawnWith<VirusLabFarmPoint>(R"({ "Template": "VirusLab/Objects/Farm" })");
        Point->FarmId = 7;
        Point->BaseCapacity = 100;
        // Bonuses add up by level: income level 1 gives 10 a minute, level 2 gives 10 + 5 = 15.
        Point->IncomeBonus.BonusValues = {10, 5};
        Point->CapacityBonus.BonusValues = {50};
        Farm = New<VirusLabFarm>(Point);
    }
    // The current player and the clock are global, so both are put back for the tests that follow.
    ~VirusLabFarmTest() override {
        IGetCurrentPlayer::SetProfile(nullptr);
        TimeController::Instance().SetServerTimestamp(0);
    }

    VirusLabComponent& Lab() const { return Profile->VirusLab(); }

    /// The farm at income level 1 (10 cash a minute) with this much banked now.
    void Bank(float cash) const {
        // Each call raises the income level by one, so a test that expects 10 a minute banks only
        // once.
        Lab().UpgradeFarmIncomeLevel(7);
        Lab().SaveFarmAccrual(7, cash, Now);
    }

    Ref<VirusLabConfig> Config = New<VirusLabConfig>();
    Ref<PlayerProfile> Profile;
    Handle<VirusLabFarmPoint> Point;
    Ref<VirusLabFarm> Farm;
};

TEST_F(VirusLabFarmTest, AFarmWithoutIncomeNeverFillsAndCannotBeFilled) {
    EXPECT_FALSE(Farm->IsWorking());
    EXPECT_EQ(Farm->GetSecondsToFull(), 0);
    EXPECT_FALSE(Farm->CanFill());
    EXPECT_EQ(Farm->Collect(), 0);
}

TEST_F(VirusLabFarmTest, TheStockRoundsDownAndTheTimeToFullRoundsUp) {
    // 100 - 94.5 = 5.5 cash are missing. At 10 a minute that is 0.55 minutes, or 33 s. Working
    // from the rounded stock of 94 would give 36 s.
    Bank(94.5f);
    EXPECT_FLOAT_EQ(Farm->Income(), 10);
    EXPECT_EQ(Farm->Capacity(), 100);
    EXPECT_EQ(Farm->Accumulated(), 94);
    EXPECT_EQ(Farm->GetSecondsToFull(), 33);
    EXPECT_EQ(Farm->FillPrice(), 2) << "one started minute at 2 gems";
    EXPECT_FALSE(Farm->CanFill()) << "33 s is within the 60 s that hide the fill";
    EXPECT_FALSE(Farm->IsFull());
    EXPECT_EQ(Farm->Collect(), 0) << "a farm that is not full cannot be collected";
}

TEST_F(VirusLabFarmTest, TheFarmKeepsFillingWhileTheGameIsClosedAndCollectingEmptiesIt) {
    Bank(90.0f);
    // Half an hour at 10 a minute adds 300 to the 90 banked, so only the capacity keeps the stock
    // at 100.
    TimeController::Instance().SetServerTimestamp(Now + 1800);
    RunFrames();
    EXPECT_EQ(Farm->Accumulated(), 100) << "capped at the capacity";
    ASSERT_TRUE(Farm->CanCollect());
    const int cash = Lab().Cash();
    EXPECT_EQ(Farm->Collect(), 100);
    EXPECT_EQ(Lab().Cash(), cash + 100);
    EXPECT_FLOAT_EQ(Lab().GetFarmAccumulated(7), 0);
    // The first collection emptied the stock, so a second one at the same moment must pay nothing.
    EXPECT_EQ(Farm->Collect(), 0);
    EXPECT_EQ(Farm->GetSecondsToFull(), 600) << "the full time starts again";
}

TEST_F(VirusLabFarmTest, UpgradingIncomeBanksWhatTheOldRateEarnedAndChargesCash) {
    Bank(0.0f);
    // The price is looked up by the current level: going from level 1 to 2 costs 30, which leaves
    // 10 of the 40 cash.
    Point->IncomePrice.CostValues = {0, 30};
    TimeController::Instance().SetServerTimestamp(Now + 120);
    RunFrames();
    Lab().AddCash(40);
    Farm->UpgradeIncome();
    EXPECT_EQ(Farm->IncomeLevel(), 2);
    EXPECT_EQ(Lab().Cash(), 10);
    // Without banking first, the two minutes would be counted again at the new rate of 15 and give
    // 30.
    EXPECT_FLOAT_EQ(Lab().GetFarmAccumulated(7), 20) << "two minutes at 10, banked before the new rate";
    EXPECT_FLOAT_EQ(Farm->Income(), 15);
    EXPECT_FALSE(Farm->CanUpgradeIncome()) << "the cap of farm level 0 is 2";
}

TEST_F(VirusLabFarmTest, TheLevelUpCountsTheSkillUpgradesMadeSinceTheLastLevel) {
    EXPECT_EQ(Farm->GetMaxCount(), 2);
    EXPECT_EQ(Farm->GetUpgradedCount(), 0);
    // Income and capacity upgrades count alike: one of each meets the 2 that the first level
    // requires.
    Lab().UpgradeFarmIncomeLevel(7);
    Lab().UpgradeFarmCapacityLevel(7);
    Lab().AddCoins(5);
    ASSERT_TRUE(Farm->CanUpgradeLevel());
    Farm->UpgradeLevel();
    EXPECT_EQ(Farm->Level(), 1);
    EXPECT_EQ(Lab().Coins(), 0);
    EXPECT_EQ(Farm->GetMaxCount(), 3) << "5 required from the start, 2 of them before";
    EXPECT_EQ(Farm->GetUpgradedCount(), 0);
    EXPECT_EQ(Farm->GetMaxUpgradeLevel(), 4);
    EXPECT_EQ(Farm->GetMaxUpgradeLevel(5), 4) << "the last cap serves every higher level";
    EXPECT_FLOAT_EQ(Farm->Income(), 15) << "the level's 50% on 10";
}

TEST_F(VirusLabFarmTest, FillingPaysGemsByTheStartedMinuteAndMakesTheFarmFull) {
    // An empty farm needs 100 / 10 = 10 minutes, well over the 60 s below which filling is not
    // offered.
    Bank(0.0f);
    Profile->Resources().AddGems(100, "Test");
    ASSERT_TRUE(Farm->CanFill());
    EXPECT_EQ(Farm->FillPrice(), 20) << "600 s, ten minutes at 2";
    EXPECT_TRUE(Farm->Fill());
    EXPECT_TRUE(Farm->IsFull());
    EXPECT_EQ(Profile->Resources().Gems(), 80);
}

}
}
