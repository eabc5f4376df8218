/*
 * Follows an advertisement offer through its life: choosing rewards while keeping recent ones out,
 * holding the offer until its timestamp, granting the pick and starting the next pause. The tests
 * write the saved model directly to set up a history or a count, then call UpdateRewards, set
 * SelectedReward and call ShowAds. Time comes from a settable clock, and advertisements succeed
 * only where a scripted provider is installed. Config is shared with the profile, so a test can
 * still change it after the fixture has loaded.
 */
#include "core/services/TimeController.h"
#include "engine/format/DateTime.h"
#include "meta/modes/AdCinemaComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "support/EngineTest.h"
#include "support/PlayerClock.h"
#include "support/ScriptedAds.h"

#include <algorithm>

namespace game {
namespace {

/// A cinema of a history of five, three rewards an offer, and gold rewards of 10, 20, 30 ... by entry.
class AdCinemaTest : public EngineTest, protected PlayerClock {
protected:
    AdCinemaTest() {
        SetNow(Start);
        Config->RefreshInterval = 600;
        Config->RefreshIntervalLong = 3600;
        Config->RefreshIntervalLongVip = 1800;
        Config->CountForFree = 2;
        Config->RewardsHistory = 5;
        Config->RewardsForSelect = 3;
        for (int entry = 1; entry <= 4; ++entry) {
            Config->Rewards.push_back({.Weight = 1,
                                       .WeightVip = 1,
                                       .WeightSeenAdsToday = 1,
                                       .Repeat = 2,
                                       .Reward = New<GoldReward>(10 * entry)});
        }
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }

    AdCinemaComponent& Cinema() const { return Profile->AdCinema(); }
    // The saved data is returned as its base type; the cast gives the live model, so writes here
    // change the component's state at once.
    AdCinemaComponent::Model& Model() const { return static_cast<AdCinemaComponent::Model&>(*Cinema().SavedData()); }

    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<AdCinemaConfig> Config = New<AdCinemaConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(AdCinemaTest, RecentlyOfferedRewardsStayOutUntilEnoughOffersPassed) {
    // Entry 0 newest (position 4): 5 - 4 = 1, not above 2. Entry 1 at position 2: 3, admitted. Entry 2 absent: 6.
    // Entry 3 at position 3 gives 2 and stays out too.
    Model().History = {3, 3, 1, 3, 0};
    ASSERT_TRUE(Cinema().UpdateRewards());
    const std::vector<int>& offered = Model().Rewards;
    ASSERT_EQ(offered.size(), 3u);
    for (const int index : offered) {
        EXPECT_TRUE(index == 1 || index == 2) << index;
    }
    // Two admitted rewards have to fill three places, so one of them appears twice, and which one
    // is left open.
    EXPECT_NE(std::find(offered.begin(), offered.end(), 1), offered.end());
    EXPECT_NE(std::find(offered.begin(), offered.end(), 2), offered.end());
    // The history was already at its limit of five and must not grow when another offer is made.
    EXPECT_EQ(Model().History.size(), 5u);
    EXPECT_EQ(Model().Timestamp, Start + 600);
    EXPECT_FALSE(Cinema().UpdateRewards()) << "the offer stands until its time is up";
}

TEST_F(AdCinemaTest, TheLastAdmittedRewardFillsEveryPlaceLeft) {
    for (AdCinemaConfig::RewardWithWeights& entry : Config->Rewards) {
        entry.Repeat = 4;
    }
    // By the same count entry 3, at position 0, gives 5 - 0 = 5, above 4. Entries 0, 1 and 2 give
    // 4, 3 and 2 and stay out, which leaves one reward for three places.
    Model().History = {3, 0, 1, 2};
    ASSERT_TRUE(Cinema().UpdateRewards());
    EXPECT_EQ(Model().Rewards, (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(Cinema().Rewards().size(), 3u);
}

TEST_F(AdCinemaTest, AReplacedOfferLeavesItsRewardsOut) {
    Config->Rewards.resize(2);
    // With no history and a Repeat of -1 the count admits both entries: an absent one gives 0 + 1
    // = 1, above -1. Only the rule about the replaced offer can then keep the first reward out.
    Config->RewardsHistory = 0;
    Config->Rewards[0].Repeat = -1;
    Config->Rewards[1].Repeat = -1;
    Config->RewardsForSelect = 1;
    ASSERT_TRUE(Cinema().UpdateRewards());
    const int first = Model().Rewards.front();
    // The offer is due at exactly its timestamp, Start + 600, not one second later.
    SetNow(Start + 600);
    ASSERT_TRUE(Cinema().UpdateRewards());
    EXPECT_NE(Model().Rewards.front(), first);
}

TEST_F(AdCinemaTest, TheFreeRewardIsGrantedAsACopyAndStartsTheLongPause) {
    // CountForFree is 2, so two counted views make the next reward free.
    Model().Count = 2;
    ASSERT_TRUE(Cinema().IsFree());
    Cinema().UpdateRewards();
    Cinema().SelectedReward = 1;
    const IReward& picked = *Cinema().Rewards()[1];
    // The amount is read before the grant because the offer is empty afterwards. The reference
    // stays usable, since the configuration still holds the reward.
    const int amount = picked.Amount();
    const int64_t gold = Profile->Resources().Gold();
    Ref<ReceivedRewards> received;
    Cinema().ShowAds([&received](Ref<ReceivedRewards> grant) { received = grant; });
    ASSERT_TRUE(received);
    EXPECT_EQ(Profile->Resources().Gold(), gold + amount);
    EXPECT_EQ(picked.Amount(), amount) << "the configured reward is never granted itself";
    EXPECT_EQ(Model().Count, 0);
    EXPECT_FALSE(Cinema().IsFree());
    EXPECT_EQ(Model().CountDay, 1);
    // The free grant waits RefreshIntervalLong, 3600 s, instead of the 600 s that follow an
    // ordinary offer.
    EXPECT_EQ(Model().Timestamp, Start + 3600);
    EXPECT_TRUE(Cinema().Rewards().empty());
    EXPECT_EQ(Cinema().SelectedReward, -1);
}

TEST_F(AdCinemaTest, AFailedAdvertisementGrantsNothingAndKeepsTheOffer) {
    Cinema().UpdateRewards();
    Cinema().SelectedReward = 0;
    const int64_t gold = Profile->Resources().Gold();
    bool called = false;
    // No provider is installed here, so the advertisement fails. The callback must still run, with
    // an empty grant, or a waiting caller would never learn of the failure.
    Cinema().ShowAds([&called](Ref<ReceivedRewards> grant) {
        called = true;
        EXPECT_FALSE(grant);
    });
    EXPECT_TRUE(called);
    EXPECT_EQ(Profile->Resources().Gold(), gold);
    EXPECT_EQ(Model().Count, 0);
    EXPECT_EQ(Cinema().Rewards().size(), 3u);
}

TEST_F(AdCinemaTest, AWatchedAdvertisementGrantsThePickMadeWhenItStarted) {
    const Handle<ScriptedAds> ads = ScriptedAds::Install();
    EXPECT_TRUE(Cinema().NeedShowNotification());
    Cinema().UpdateRewards();
    Cinema().SelectedReward = 2;
    const int amount = Cinema().Rewards()[2]->Amount();
    const int64_t gold = Profile->Resources().Gold();
    Ref<ReceivedRewards> received;
    Cinema().ShowAds([&received](Ref<ReceivedRewards> grant) { received = grant; });
    EXPECT_EQ(ads->LastId, "AdCinema");
    ASSERT_TRUE(received);
    EXPECT_EQ(Profile->Resources().Gold(), gold + amount);
    // One view is still below the two needed for a free reward, so the short pause of 600 s
    // applies.
    EXPECT_EQ(Model().Count, 1);
    EXPECT_EQ(Model().Timestamp, Start + 600);
    EXPECT_TRUE(Cinema().Rewards().empty());
}

TEST_F(AdCinemaTest, TheOfferIsRebuiltFromItsSavedIndicesAtGameStart) {
    // Four rewards give the indices 0 to 3. Index 2 pays 10 * 3 = 30, and 9 is clamped to 3, which
    // pays 40.
    Model().Rewards = {2, 9};
    Cinema().GameStart();
    ASSERT_EQ(Cinema().Rewards().size(), 2u);
    EXPECT_EQ(Cinema().Rewards()[0]->Amount(), 30);
    EXPECT_EQ(Cinema().Rewards()[1]->Amount(), 40) << "an index past the list is clamped";
}

}
}
