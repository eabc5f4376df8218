/*
 * Checks energy that is worked out from a stored amount and moment instead of being ticked up.
 * Tests write those two values, pin the clock, and compare what the component derives: the amount,
 * the time to the next point and the time to the cap. Spending, unlimited energy, packs with daily
 * chances and the saved record build on the same state. The fixture pins the clocks before it
 * creates and publishes the profile, so the numbers are exact to the second.
 */
#include "engine/format/DateTime.h"
#include "meta/energy/EnergyComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/Localization.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"
#include "support/PlayerClock.h"

namespace game {
namespace {

/// A current profile with a cap of 30 and a point every 600 s, and two packs: 10 for 50 gems twice a day, and 5 for
/// an ad once a day.
class EnergyTest : public EngineTest {
protected:
    // The cap, period and packs are set before the profile loads, and the clock is pinned first so
    // that the load happens at Start.
    EnergyTest() {
        Localization::LoadAtOnce();  // A shortfall of gems opens the not-enough offer, which shows texts.
        Config->MaxEnergyBase = 30;
        Config->RestorationPeriod = 600;
        Config->Packs = {{.Amount = 10, .GemsPrice = 50, .ByAds = false, .Chances = 2},
                         {.Amount = 5, .GemsPrice = 0, .ByAds = true, .Chances = 1}};
        SetNow(Start);
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }
    // Takes the pinned clock away again, as it is static and would otherwise outlive the fixture.
    ~EnergyTest() override { DateTime::SetClock({}); }

    EnergyComponent& Energy() const { return Profile->Energy(); }
    EnergyComponent::Model& Model() const { return static_cast<EnergyComponent::Model&>(*Energy().SavedData()); }

    /// Moves the trusted clock to a unix time.
    static void SetNow(int32_t unix) { PinClocks(unix); }

    /// The stored state: amount at a moment some seconds ago.
    void Store(int32_t amount, int32_t secondsAgo) const {
        Model().AmountAtTimestamp = amount;
        // A negative number of seconds puts the stored moment into the future.
        Model().Timestamp = Start - secondsAgo;
    }

    static constexpr int32_t Start = 1772445600;  // 2026-03-02 10:00 UTC.
    Ref<EnergyConfig> Config = New<EnergyConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(EnergyTest, AmountRestoresFromTheStoredMomentUpToTheCap) {
    // 1450 s are two periods of 600 and 250 s over: 10 + 2 = 12 points, and 600 - 250 = 350 s
    // until the next. 18 points are missing to the cap.
    Store(10, 1450);
    EXPECT_EQ(Energy().GetAmount(), 12);
    EXPECT_EQ(Energy().GetElapsedTime(), 250);
    EXPECT_EQ(Energy().GetRemainTime(), 350);
    EXPECT_EQ(Energy().GetFullRestorationTime(), 18 * 600);

    // Forty periods would give 50, but restoration stops at 30, where there is nothing left to
    // wait for.
    Store(10, 600 * 40);
    EXPECT_EQ(Energy().GetAmount(), 30);
    EXPECT_EQ(Energy().GetRemainTime(), 0);
    EXPECT_EQ(Energy().GetFullRestorationTime(), 0);
}

TEST_F(EnergyTest, NewPlayerIsFullAtOnce) {
    EXPECT_EQ(Energy().GetAmount(), 30);
    EXPECT_EQ(Energy().GetElapsedTime(), 0);
}

TEST_F(EnergyTest, SpendingKeepsTheRestorationInProgress) {
    Store(10, 1450);
    EXPECT_TRUE(Energy().ConsumeEnergy(5, "Level"));
    // The two restored points are settled first, 12 - 5 = 7. The stored moment moves to 250 s ago
    // and not to now, so the part of a period already waited is kept.
    EXPECT_EQ(Model().AmountAtTimestamp, 7);
    EXPECT_EQ(Model().Timestamp, Start - 250);
    EXPECT_EQ(Energy().GetRemainTime(), 350);

    // Only 7 are left, so the request for 8 fails as a whole and takes nothing.
    EXPECT_FALSE(Energy().ConsumeEnergy(8, "Level"));
    EXPECT_EQ(Energy().GetAmount(), 7);
    // A negative cost would add energy. It is refused with a logged error, which the next line
    // takes back.
    EXPECT_FALSE(Energy().ConsumeEnergy(-5, "Level"));
    EXPECT_TRUE(TakeError("negative"));
    EXPECT_EQ(Energy().GetAmount(), 7);
}

TEST_F(EnergyTest, AmountAboveTheCapStaysAndRestoresOnceBelowIt) {
    Store(40, 5000);
    EXPECT_EQ(Energy().GetAmount(), 40);
    EXPECT_EQ(Energy().GetRemainTime(), 0);
    EXPECT_TRUE(Energy().ConsumeEnergy(15, "Level"));
    EXPECT_EQ(Energy().GetAmount(), 25);
    // Above the cap no restoration was in progress, so the period starts at the moment of
    // spending: 40 - 15 = 25 now, and 26 after 600 s.
    EXPECT_EQ(Model().Timestamp, Start);
    SetNow(Start + 600);
    EXPECT_EQ(Energy().GetAmount(), 26);
}

TEST_F(EnergyTest, ClockEarlierThanTheStoredPointsAreWorthStartsAgainFromNothing) {
    // The clock is 6000 s behind the stored moment, which is ten periods, while only 3 points are
    // stored. The amount drops to 0 and counting starts again from now.
    Store(3, -6000);
    EXPECT_EQ(Energy().GetAmount(), 0);
    EXPECT_EQ(Model().AmountAtTimestamp, 0);
    EXPECT_EQ(Model().Timestamp, Start);
}

TEST_F(EnergyTest, UnlimitedEnergySpendsNothingAndLengthens) {
    Store(2, 0);
    Energy().AddInfinity(3600);
    EXPECT_EQ(Energy().GetInfinityRemainTime(), 3600);
    EXPECT_TRUE(Energy().ConsumeEnergy(25, "Level"));
    // The 25 was granted although only 2 were stored, and the 2 are untouched.
    EXPECT_EQ(Energy().GetAmount(), 2);
    // A second grant adds to the time still running: 3600 + 600 = 4200.
    Energy().AddInfinity(600);
    EXPECT_EQ(Energy().GetInfinityRemainTime(), 4200);
    // 800 s past the end, spending counts again: 2 points and 8 restored in 5000 s make 10, too
    // few for 25.
    SetNow(Start + 5000);
    EXPECT_LT(Energy().GetInfinityRemainTime(), 0);
    EXPECT_FALSE(Energy().ConsumeEnergy(25, "Level"));
}

TEST_F(EnergyTest, NoRestorationPeriodMeansNoRestorationAndNoFault) {
    // The period divides the elapsed time, so 0 needs its own path: the amount stands still and
    // both times read 0.
    Config->RestorationPeriod = 0;
    Store(5, 100000);
    EXPECT_EQ(Energy().GetAmount(), 5);
    EXPECT_EQ(Energy().GetElapsedTime(), 0);
    EXPECT_EQ(Energy().GetFullRestorationTime(), 0);
    EXPECT_TRUE(Energy().ConsumeEnergy(5, "Level"));
    EXPECT_EQ(Energy().GetAmount(), 0);
}

TEST_F(EnergyTest, PacksPayGemsGrantEnergyAndCountTheirChancesForTheDay) {
    // 120 gems pay for two packs at 50 and leave 20, and the two packs of 10 bring the energy to
    // 20.
    Profile->Resources().AddGems(120, "Test");
    Store(0, 0);
    EXPECT_EQ(Energy().GetChancesLeft(0), 2);
    ASSERT_TRUE(Energy().BuyEnergy(0, false));
    ASSERT_TRUE(Energy().BuyEnergy(0, false));
    EXPECT_EQ(Energy().GetAmount(), 20);
    EXPECT_EQ(Profile->Resources().Gems(), 20);
    EXPECT_EQ(Energy().GetChancesLeft(0), 0);
    EXPECT_EQ(Energy().GetChancesLeft(7), 1);  // The nearest pack's chances, with nothing bought at 7.
    EXPECT_FALSE(Energy().BuyEnergy(0, false) && Profile->Resources().Gems() < 0);

    EXPECT_TRUE(Energy().NeedShowNotification(true));
    EXPECT_FALSE(Energy().NeedShowNotification(false));
    // Grants the 5 points of the ad pack, 20 + 5 = 25, and uses up its single chance, so the
    // notification goes out. The other name is not for energy and is refused.
    EXPECT_TRUE(Energy().Restore("Energy"));
    EXPECT_FALSE(Energy().Restore("Chest"));
    EXPECT_EQ(Energy().GetAmount(), 25);
    EXPECT_FALSE(Energy().NeedShowNotification(true));

    // The new day's reset gives the bought-out pack both of its chances back.
    Energy().ResetAttemps();
    EXPECT_EQ(Energy().GetChancesLeft(0), 2);
}

TEST_F(EnergyTest, PackWithoutTheGemsGrantsNothing) {
    Store(0, 0);
    // A refused payment must leave both the energy and the day's count for the pack as they were.
    EXPECT_FALSE(Energy().BuyEnergy(0, false));
    EXPECT_EQ(Energy().GetAmount(), 0);
    EXPECT_EQ(Energy().GetPackCount(0), 0);
}

TEST_F(EnergyTest, StateSurvivesTheSavedRecordAndTheTimeBetween) {
    Store(10, 0);
    ASSERT_TRUE(Energy().ConsumeEnergy(4, "Level"));
    const Json saved = Profile->Save().ToJson();
    EXPECT_EQ(saved["Energy"]["AmountAtTimestamp"].AsInteger(), 6);

    // 1800 s between saving and loading are three periods, so the 6 saved points come back as 9.
    SetNow(Start + 1800);
    const Ref<PlayerProfile> reloaded =
        New<PlayerProfile>("Local", ProfileModel::FromJson(saved), ProfileConfigs{Config, Wallet});
    reloaded->Load();
    EXPECT_EQ(reloaded->Energy().GetAmount(), 9);
    EXPECT_EQ(static_cast<EnergyComponent::Model&>(*reloaded->Energy().SavedData()).Packs.size(), 2u);
}

TEST_F(EnergyTest, NewPlayersGetTheAuthoredEnergy) {
    // Uses the configs of the game's own start asset, not the fixture's, so the numbers below have
    // to follow that asset.
    const Ref<PlayerProfileContainer> start = Assets::Require<PlayerProfileContainer>("InitPlayer");
    const Ref<PlayerProfile> player = New<PlayerProfile>("Local", start->InitConfig.GetInitSave(), start->Configs);
    player->Load();
    ASSERT_TRUE(player->Energy().Config());
    EXPECT_EQ(player->Energy().GetMaxEnergy(), 40);
    EXPECT_EQ(player->Energy().Config()->RestorationPeriod, 600);
    EXPECT_EQ(player->Energy().GetAmount(), 40);
}

TEST_F(EnergyTest, ReadingTheEnergyAllocatesNothing) {
    // An amount below the cap with a period in progress, so that the reads go through the
    // restoration sums and not just the full case.
    Store(10, 1450);
    const AllocationCounter allocations;
    int64_t sum = 0;
    for (int read = 0; read < 100; ++read) {
        sum += Energy().GetAmount() + Energy().GetRemainTime() + Energy().GetFullRestorationTime();
        sum += Energy().GetChancesLeft(0) + (Energy().NeedShowNotification(true) ? 1 : 0);
        sum += Energy().GetMaxEnergy() + (Energy().NeedShowNotification(false) ? 1 : 0);
    }
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_GT(sum, 0);
}

}
}
