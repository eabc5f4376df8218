/*
 * Checks the rules of a journey: what it pays, when its energy is spent and what ends it. A
 * journey is started with a multiplier and a cost, and completing it checks the energy again,
 * spends it and pays the rewards. Each test starts from a profile holding 20 energy, and the
 * configs are shared with that profile, so a test can change a table after loading.
 */
#include "meta/energy/EnergyComponent.h"
#include "meta/energy/EnergyConfig.h"
#include "meta/modes/AfkChestComponent.h"
#include "meta/modes/AfkChestConfig.h"
#include "meta/modes/traveling/TravelingComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/ResourceReward.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// Traveling whose table pays 1000 gold and 10 blueprints at idle-chest level 1 and 2000 and 30 at level 3, with an
/// energy cap of 30.
class TravelingTest : public EngineTest {
protected:
    TravelingTest() {
        Wallet->Resources = {Blueprint};
        Chest->Table.Columns = {{1, 2}, {1000, 2000}, {240, 480}};
        Energy->MaxEnergyBase = 30;
        Energy->RestorationPeriod = 600;
        Config->Multipliers = {{.Multiplier = 1, .EnergyCost = 0}, {.Multiplier = 3, .EnergyCost = 12}};
        Config->BlueprintRewardTemplate = New<ResourceReward>(Blueprint, 1.0f);
        // The columns are level, gold and blueprints. Level 2 is left out on purpose of the
        // interpolation check, which expects a value between the two rows.
        Config->Table.Columns = {{1, 3}, {1000, 2000}, {10, 30}};
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config, Wallet, Energy, Chest});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        // Adding the difference brings the stock to 20 whatever amount a new profile starts with.
        Profile->Energy().AddEnergy(20 - Profile->Energy().GetAmount());
    }
    ~TravelingTest() override { IGetCurrentPlayer::SetProfile({}); }

    TravelingComponent& Traveling() const { return Profile->Traveling(); }

    Ref<MetaResourceConfig> Blueprint = New<MetaResourceConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<EnergyConfig> Energy = New<EnergyConfig>();
    Ref<TravelingConfig> Config = New<TravelingConfig>();
    Ref<AfkChestConfig> Chest = New<AfkChestConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(TravelingTest, AmountsFollowTheTableFlatBelowItAndAlongItsLastSegmentAbove) {
    // Gold rises by 500 a level between the rows: level 2 gives 1500, and level 5 gives 2000 + 3 *
    // 500 less one step already counted from level 3, which is 3000. Blueprints rise by 10 a
    // level, so level 4 gives 40.
    EXPECT_FLOAT_EQ(Config->GetGoldFor(0), 1000.0f);
    EXPECT_FLOAT_EQ(Config->GetGoldFor(2), 1500.0f);
    EXPECT_FLOAT_EQ(Config->GetGoldFor(5), 3000.0f);
    EXPECT_FLOAT_EQ(Config->GetBlueprintsFor(4), 40.0f);
    // Both rows hold the same gold, so the profile's level does not matter. 1250.5 * 3 is 3751.5
    // and becomes 3751; cutting before multiplying would give 3750.
    Config->Table.Columns = {{1, 2}, {1250.5f, 1250.5f}, {1, 1}};
    EXPECT_EQ(Traveling().GetGoldRewardAmount(3), 3751) << "the multiplied amount is cut down";
}

TEST_F(TravelingTest, TheCostIsSpentOnlyAtTheEndOfTheJourneyWhichPaysGoldAndBlueprints) {
    const int level = Traveling().Level();
    ASSERT_TRUE(Traveling().StartTraveling(3, 12));
    // Starting only checks that the energy is there; the 12 leave the stock on completion, taking
    // it from 20 to 8.
    EXPECT_EQ(Profile->Energy().GetAmount(), 20);
    EXPECT_FALSE(Traveling().StartTraveling(1, 0)) << "one journey at a time";
    const std::int64_t gold = Profile->Resources().Gold();
    ASSERT_TRUE(Traveling().CompleteTraveling());
    EXPECT_EQ(Profile->Energy().GetAmount(), 8);
    EXPECT_EQ(Profile->Resources().Gold() - gold, Traveling().GetGoldRewardAmount(3));
    // Blueprints are multiplied first and cut to a whole number afterwards, like the gold.
    EXPECT_EQ(Profile->Resources().GetResourceCount(Blueprint.Get()),
              static_cast<int>(Config->GetBlueprintsFor(level) * 3));
    EXPECT_FALSE(Traveling().CompleteTraveling()) << "nothing more to complete";
}

TEST_F(TravelingTest, EnergyShortAtTheStartOrTheEndGivesNothing) {
    // The stock is 20, so a cost of 25 is refused and no journey is left running.
    EXPECT_FALSE(Traveling().StartTraveling(3, 25));
    EXPECT_FALSE(Traveling().IsTraveling());
    ASSERT_TRUE(Traveling().StartTraveling(3, 12));
    // The stock falls to 5 during the journey, below the cost of 12. Completion then fails as a
    // whole: no gold is paid and the remaining 5 are not taken.
    Profile->Energy().ConsumeEnergy(15, "Test");
    const std::int64_t gold = Profile->Resources().Gold();
    EXPECT_FALSE(Traveling().CompleteTraveling());
    EXPECT_EQ(Profile->Resources().Gold(), gold);
    EXPECT_EQ(Profile->Energy().GetAmount(), 5);
}

TEST_F(TravelingTest, AFreeMultiplierStartsWithoutEnergyAndUnlimitedEnergyAlwaysSuffices) {
    // With the stock at 0, only a cost of 0 can pass until the energy becomes unlimited.
    Profile->Energy().ConsumeEnergy(20, "Test");
    ASSERT_TRUE(Traveling().StartTraveling(1, 0));
    EXPECT_TRUE(Traveling().CompleteTraveling());
    EXPECT_FALSE(Traveling().IsEnoughEnergy(12));
    Profile->Energy().AddInfinity(3600);
    EXPECT_TRUE(Traveling().IsEnoughEnergy(12)) << "the low stock does not count while the energy is unlimited";
    ASSERT_TRUE(Traveling().StartTraveling(3, 12));
    EXPECT_TRUE(Traveling().CompleteTraveling());
}

TEST_F(TravelingTest, LoadingTheMainMenuDropsAJourneyWithoutCost) {
    ASSERT_TRUE(Traveling().StartTraveling(3, 12));
    Traveling().OnMainMenuLoaded();
    EXPECT_FALSE(Traveling().IsTraveling());
    EXPECT_FALSE(Traveling().CompleteTraveling());
    // The stock is untouched because the cost would have been taken only on completion.
    EXPECT_EQ(Profile->Energy().GetAmount(), 20);
}

}
}
