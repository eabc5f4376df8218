/*
 * Tests the weekly race between friends from its snapshots to the mail at its end. Levels count
 * from a snapshot: the player's own from campaign level 10, a friend's from the level at which
 * SyncSnapshots saw the card. The sum of these gains opens chests, which are claimed by index
 * during the race; what is left goes out by mail when the race ends. The tests grow friends with
 * Grow, set the player's level, and close the race with EndRace.
 */
#include "FriendsTestProfile.h"

#include "meta/friends/FriendsWeeklyMailRewardProvider.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/FriendsRequests.h"

#include <vector>

namespace game {
namespace {

/// The race with chests at 5, 10 and 20 levels, gold for each, and gems for the first place alone.
class FriendsWeeklyEventTest : public FriendsTestProfile {
protected:
    FriendsWeeklyEventTest() {
        for (const int levels : {5, 10, 20}) {
            // The chests' indexes start at 0, so chest 1 needs 10 levels. The profile already
            // holds this configuration and sees the additions.
            Weekly->Thresholds.push_back({.LevelsRequired = levels, .Reward = New<GoldReward>(levels * 10)});
        }
        Weekly->TopPlayerRewards = {New<GemsReward>(50)};
        Weekly->MailHeader = "friends.weekly.mail.header";
        // The level must be set before the race begins in the next call, because the player's own
        // gain is counted from it.
        SetCampaignLevel(10);
        Profile->BeforeMainMenuLoaded();
    }

    /// Friends snapshotted at these levels, then grown to the others.
    std::vector<Ref<PublicPlayerInfo>> Grow(const std::vector<std::pair<int, int>>& levels) const {
        std::vector<Ref<PublicPlayerInfo>> friends;
        for (size_t index = 0; index < levels.size(); ++index) {
            friends.push_back(Card("friend" + std::to_string(index), levels[index].first));
        }
        Race().SyncSnapshots(friends);
        for (size_t index = 0; index < levels.size(); ++index) {
            // Raises the very cards that were snapshotted and returns them. The difference between
            // the pairs is each friend's gain: {20, 25} makes 5.
            friends[index]->Statistics.Level = levels[index].second;
        }
        return friends;
    }

    void EndRace() const {
        // One second past the first race's end, which is a week after its start at Now - 100.
        SetClock(Now - 100 + 604800 + 1);
        Race().RefreshEventActivity();
    }
};

TEST_F(FriendsWeeklyEventTest, TheTotalAddsOwnAndFriendsLevelsSinceTheirSnapshots) {
    ASSERT_TRUE(Race().IsActive());
    std::vector<Ref<PublicPlayerInfo>> friends = Grow({{20, 25}});
    // Has no snapshot, so there is nothing to count its gain from.
    friends.push_back(Card("unseen", 0));
    SetCampaignLevel(13);
    EXPECT_EQ(Race().GetTotalLevels(friends), 8) << "3 own, 5 of the friend, none of the one without a snapshot";
}

TEST_F(FriendsWeeklyEventTest, TiesPlaceThePlayerFirst) {
    const std::vector<Ref<PublicPlayerInfo>> friends = Grow({{10, 12}, {10, 15}});
    SetCampaignLevel(12);
    // Places count from 0: the friend with 5 levels holds 0, and the player's 2 come before the
    // other friend's 2.
    EXPECT_EQ(Race().GetOwnPlacement(friends), 1) << "sorted 5, 2, 2: the first 2 is the player's";
}

TEST_F(FriendsWeeklyEventTest, TheShownTotalNeverDropsAndItsChestsStayClaimable) {
    std::vector<Ref<PublicPlayerInfo>> friends = Grow({{10, 22}});
    EXPECT_EQ(Race().GetDisplayTotalLevels(friends), 12);
    // Without the friend the gains add up to 0, but the shown total remembers its highest value,
    // 12.
    friends.clear();
    EXPECT_EQ(Race().GetDisplayTotalLevels(friends), 12) << "the friend left";
    EXPECT_TRUE(Race().IsRewardAvailable(1, 12));
    EXPECT_TRUE(Race().CollectReward(1, 12));
    EXPECT_FALSE(Race().CollectReward(1, 12)) << "claimed once";
    EXPECT_FALSE(Race().CollectReward(2, 12)) << "20 are not reached";
    EXPECT_FALSE(Race().CollectReward(3, 99)) << "no such chest";
}

TEST_F(FriendsWeeklyEventTest, TheEndMailsTheUnclaimedChestsReachedAndTheTopReward) {
    const std::vector<Ref<PublicPlayerInfo>> friends = Grow({{10, 21}});
    // EndRace passes no friends, so the race has to find them in the server's list of accepted
    // friends.
    Profile->Server().Friends().AcceptedFriends = friends;
    SetCampaignLevel(13);
    // Chest 0 is claimed during the race and therefore must not turn up in the mail.
    ASSERT_TRUE(Race().CollectReward(0, Race().GetDisplayTotalLevels(friends)));
    EndRace();
    EXPECT_EQ(Race().ActivatedNum(), 2) << "the next race begins as this one ends";
    const std::vector<Ref<MailboxComponent::Mail>> mails = Profile->Mailbox().Mails();
    ASSERT_EQ(mails.size(), 1u);
    ASSERT_EQ(mails[0]->Rewards.size(), 1u);
    EXPECT_EQ(mails[0]->Rewards[0].Id, "FriendsWeeklyEvent");
    // Chest 2 needs 20 and stays out; a placement of -1 stands for no top reward.
    EXPECT_EQ(mails[0]->Rewards[0].Payload, "{\"Thresholds\":[1],\"Placement\":-1}")
        << "the total of 14 reaches the second chest; the friend's 11 beat the player's 3";
}

TEST_F(FriendsWeeklyEventTest, NoMailWithoutALevelOfThePlayersOwn) {
    // The friend's 30 levels alone would reach all three chests, but the player is still at 10 and
    // has gained none.
    Grow({{10, 40}});
    Race().RecordEarned();
    EndRace();
    EXPECT_TRUE(Profile->Mailbox().Mails().empty());
}

TEST_F(FriendsWeeklyEventTest, TheMailProviderReadsTheRewardsFromTheConfiguration) {
    FriendsWeeklyMailRewardProvider provider;
    struct Case {
        const char* Payload;
        size_t Rewards;
    };
    // Indexes 0 and 2 give two chests and placement 0 adds the gems, three rewards in all. Chest 7
    // and place 4 do not exist in the configuration and are passed over.
    for (const Case& test :
         {Case{"{\"Thresholds\":[],\"Placement\":-1}", 0}, Case{"{\"Thresholds\":[0,2],\"Placement\":0}", 3},
          Case{"{\"Thresholds\":[7],\"Placement\":4}", 0}, Case{"not json", 0}}) {
        EXPECT_EQ(provider.GetRewards(test.Payload, false).size(), test.Rewards) << test.Payload;
    }
    // The payload that is not JSON gives no rewards and is also reported as an error.
    EXPECT_TRUE(TakeError("A friends race mail that does not read"));
}

}
}
