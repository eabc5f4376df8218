/*
 * Checks how the idle chest derives its level, fills over time and turns seconds into gold and
 * blueprints. The campaign level picks the chest level, the level picks a daily rate, and the rate
 * times the accumulated seconds gives the amount. Opening the window starts the clock and
 * collecting restarts it, so the tests move the clock between those calls.
 */
#include "core/services/TimeController.h"
#include "engine/format/DateTime.h"
#include "meta/modes/AfkChestComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/GoldIdleHoursToAmountConverter.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "support/EngineTest.h"
#include "support/PlayerClock.h"

namespace game {
namespace {

/// A current profile whose chest holds 8 h, starts with 1 h, unlocks collection above 5 minutes and yields 1,000 gold
/// and 240 blueprints a day at level 1, 2,000 gold at level 2.
class AfkChestTest : public EngineTest, protected PlayerClock {
protected:
    AfkChestTest() {
        Config->FullCapacitySeconds = 8 * 3600;
        Config->StartSeconds = 3600;
        Config->LockCollectionSeconds = 300;
        Config->NotificationSeconds = 3600;
        Config->PresetLevelUps = {5, 12};
        Config->PeriodicLevelUps = {{.FirstLevelUp = 20, .Period = 10}};
        // The table is stored by column: levels, gold a day, blueprints a day. Level 2 thus reads
        // 2000 gold and 480 blueprints.
        Config->Table.Columns = {{1, 2}, {1000, 2000}, {240, 480}};
        SetNow(Start);
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }

    AfkChestComponent& Chest() const { return Profile->AfkChest(); }

    Ref<AfkChestConfig> Config = New<AfkChestConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(AfkChestTest, ChestLevelCountsPresetsBelowTheCampaignLevelAndPeriods) {
    // A level-up counts once the campaign is past it, not on it: 12 has passed only 5 and gives 2,
    // 13 has passed both presets and gives 3. The periodic ones follow at 20 and 30, so 21 gives 4
    // and 31 gives 5.
    const std::vector<std::pair<int, int>> levels = {{1, 1},  {5, 1},  {6, 2},  {12, 2}, {13, 3},
                                                     {20, 3}, {21, 4}, {30, 4}, {31, 5}};
    for (const auto& [campaign, chest] : levels) {
        EXPECT_EQ(Chest().GetChestLevelFor(campaign), chest) << "campaign level " << campaign;
    }
}

TEST_F(AfkChestTest, FillsFromTheStartSecondsUpToTheCapacity) {
    EXPECT_EQ(Chest().AccumulatedSeconds(), 3600);
    SetNow(Start + 600);
    EXPECT_EQ(Chest().AccumulatedSeconds(), 3600) << "the clock starts only when the window first opens";

    Chest().OnPopupOpened();
    EXPECT_EQ(Chest().AccumulatedSeconds(), 3600);
    // Ten hours after opening, plus the starting hour, would make 11 h; the capacity cuts this to
    // 8 h.
    SetNow(Start + 600 + 10 * 3600);
    EXPECT_EQ(Chest().AccumulatedSeconds(), 8 * 3600);
    EXPECT_TRUE(Chest().IsFullFilled());
}

TEST_F(AfkChestTest, AmountsFloorTheDailyRateAndExtrapolateBeyondTheTable) {
    // An hour at level 1 is 1000 / 24 = 41.67 gold, floored to 41, and 240 / 24 = 10 blueprints.
    // Level 3 is not in the table and continues the step of 1000 between levels 1 and 2.
    EXPECT_EQ(Chest().GoldForSeconds(1, 3600), 41);
    EXPECT_EQ(Chest().BlueprintsForSeconds(1, 3600), 10);
    EXPECT_EQ(Chest().GoldForSeconds(3, AfkChestComponent::SecondsInDay), 3000);
}

TEST_F(AfkChestTest, CollectionNeedsMoreThanTheLockAndRestartsTheClock) {
    Chest().OnPopupOpened();
    // The starting hour is above the 300 s lock, so this first collection succeeds and empties the
    // chest.
    Chest().CollectAccumulatedRewards();
    EXPECT_EQ(Chest().AccumulatedSeconds(), 0);

    SetNow(Start + 300);
    EXPECT_FALSE(Chest().CollectAccumulatedRewards()) << "exactly at the lock the chest stays closed";
    // The refused attempt left the clock alone, so a full hour has gathered since the first
    // collection and pays 41.
    SetNow(Start + 3600);
    const int gold = Profile->Resources().Gold();
    ASSERT_TRUE(Chest().CollectAccumulatedRewards());
    EXPECT_EQ(Profile->Resources().Gold(), gold + 41);
    EXPECT_EQ(Chest().AccumulatedSeconds(), 0);
}

TEST_F(AfkChestTest, IdleHourConvertersGiveAtLeastOne) {
    EXPECT_EQ(GoldIdleHoursToAmountConverter::AmountFromHours(1.0f), 41);
    // One second is worth far less than one gold and would floor to 0, so the minimum of 1
    // applies.
    EXPECT_EQ(GoldIdleHoursToAmountConverter::AmountFromSeconds(1.0f), 1);
    // Without a current profile there is no chest level to take a rate from, and both converters
    // fall back to 1.
    IGetCurrentPlayer::SetProfile({});
    EXPECT_EQ(GoldIdleHoursToAmountConverter::AmountFromHours(5.0f), 1);
    EXPECT_EQ(BlueprintIdleHoursToAmountConverter::AmountFromHours(5.0f), 1);
}

}
}
