/*
 * Tests the friends component on the profile of FriendsTestProfile: daily gifts, the bonus for
 * giving, silent friends, likes, suggestions and request counts. Most tests put friends or gifts
 * in place, call Reset with the day it should treat as the previous one, and look at the saved
 * model. Reset is the day change, so it clears or carries over the daily state that the calls
 * before it built up. The clock moves only where a test is about expiry or the turn of the year.
 */
#include "FriendsTestProfile.h"

#include "meta/energy/EnergyComponent.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/EnergyReward.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "presentation/localisation/Localization.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

class FriendsComponentTest : public FriendsTestProfile {
protected:
    // Gives direct, writable access to the saved state, for tests that must set up or inspect what
    // the component's own methods do not show. The cast is unchecked and relies on SavedData
    // holding this Model.
    FriendsComponent::Model& Model() const { return static_cast<FriendsComponent::Model&>(*FriendsData().SavedData()); }

    /// Makes friends of these ids, each bringing a gift.
    void BefriendAll(const std::vector<std::string>& ids) const {
        std::vector<Ref<PublicPlayerInfo>> cards;
        for (const std::string& id : ids) {
            cards.push_back(Profile->Server().Players().GetShortPlayerInfo(id));
        }
        // Sync takes the complete list of friends, so a second call with other ids would replace
        // these and not add to them.
        FriendsData().Sync(cards, {}, false, false);
    }

    int Energy() const { return Profile->Energy().GetAmount(); }
    // The day's number within its year on the clock that SetClock sets. It starts again at New
    // Year.
    static int Today() { return TimeComponent::DayOfYear(); }
};

TEST_F(FriendsComponentTest, TakingEveryGiftStopsAtTheDailyCapInListOrder) {
    BefriendAll({"a", "b", "c", "d", "e", "f", "g"});
    ASSERT_EQ(FriendsData().RecievedEnergy().size(), 7u) << "a new friend brings a gift";
    // Three of the five gifts allowed a day are taken one by one, which leaves room for two more.
    for (const char* id : {"a", "b", "c"}) {
        ASSERT_TRUE(FriendsData().RecieveEnergy(id));
    }
    EXPECT_FALSE(FriendsData().RecieveEnergy("a")) << "a gift is taken once";
    const int before = Energy();

    // Takes d and e, the next two in the list, and returns true because something was taken. Gifts
    // f and g stay in the list beyond the cap.
    EXPECT_TRUE(FriendsData().RecieveAllEnergy());
    EXPECT_EQ(Energy(), before + 2);
    EXPECT_EQ(FriendsData().RecievedEnergy(), (std::vector<std::string>{"f", "g"}));
    EXPECT_FALSE(FriendsData().RecieveAllEnergy()) << "the cap of five is reached";
    EXPECT_FALSE(FriendsData().RecieveEnergy("f"));
}

TEST_F(FriendsComponentTest, SyncKeepsAcceptedSuggestionsAndCountsWhatChanged) {
    BefriendAll({"ann", "bob"});
    FriendsData().AddAcceptedSuggestion("sue");
    // sue is in the saved list but missing from the server's answer below. Her accepted suggestion
    // keeps her there, while ann, missing as well, is dropped.
    Model().Ids.push_back("sue");
    EXPECT_TRUE(FriendsData().Sync({Profile->Server().Players().GetShortPlayerInfo("bob")}, {}, false, true));
    EXPECT_EQ(FriendsData().Ids(), (std::vector<std::string>{"bob", "sue"}));
    // The same answer again changes nothing, and Sync reports that with false.
    EXPECT_FALSE(FriendsData().Sync({Profile->Server().Players().GetShortPlayerInfo("bob")}, {}, false, false));
}

TEST_F(FriendsComponentTest, TheDayChangeSetsTheBonusFromYesterdaysGiving) {
    struct Case {
        int PrevDay;
        bool Gave;
        FriendsComponent::YesterdayBonus Bonus;
    };
    const int today = Today();
    // A previous day of -1 stands for no earlier day and grants the bonus without any giving.
    // Otherwise two things are needed: the previous day is yesterday, and something was given on
    // it. The last case gave, but a day was missed in between.
    for (const Case& test : {Case{-1, false, FriendsComponent::YesterdayBonus::Available},
                             Case{today - 1, true, FriendsComponent::YesterdayBonus::Available},
                             Case{today - 1, false, FriendsComponent::YesterdayBonus::None},
                             Case{today - 2, true, FriendsComponent::YesterdayBonus::None}}) {
        if (test.Gave) {
            FriendsData().AddSentEnergy("ann");
        }
        FriendsData().Reset(test.PrevDay);
        EXPECT_EQ(Model().Energy.Bonus, test.Bonus) << "previous day " << test.PrevDay << ", gave " << test.Gave;
        // Reset uses up the record of what was sent, so one case cannot lend its giving to the
        // next.
        EXPECT_TRUE(FriendsData().SendEnergy().empty());
    }
}

TEST_F(FriendsComponentTest, GivingOnNewYearsEveEarnsTheBonusOnNewYearsDay) {
    // Noon UTC on 31 December; 86400 seconds later the day number has fallen back to the start of
    // the year. Comparing with today - 1 would miss that these two days are neighbours.
    SetClock(1798718400);
    const int newYearsEve = Today();
    SetClock(1798718400 + 86400);
    FriendsData().AddSentEnergy("ann");
    FriendsData().Reset(newYearsEve);
    EXPECT_EQ(Model().Energy.Bonus, FriendsComponent::YesterdayBonus::Available);
}

TEST_F(FriendsComponentTest, TheBonusForGivingYesterdayIsClaimedOnce) {
    Friends->YesterdayBonusEnergy = New<EnergyReward>();
    // With no previous day the bonus becomes available without anything having been sent.
    FriendsData().Reset(-1);
    ASSERT_TRUE(FriendsData().CanClaimYesterdayBonus());
    FriendsData().ClaimYesterdayBonus();
    EXPECT_FALSE(FriendsData().CanClaimYesterdayBonus());
    // Claiming does not erase the fact behind the bonus: it still counts as given yesterday, just
    // no longer as claimable.
    EXPECT_TRUE(FriendsData().SentBurgersYesterday());
    EXPECT_FALSE(FriendsData().ClaimYesterdayBonus());
}

TEST_F(FriendsComponentTest, AFriendSilentForSevenDaysIsRemovedUnlessTheRaceCountsHim) {
    BefriendAll({"ann", "bob", "cat"});
    // Starts the weekly race, which the snapshots below need.
    Profile->BeforeMainMenuLoaded();
    ASSERT_TRUE(Race().IsActive());
    Ref<PublicPlayerInfo> cat = Profile->Server().Players().GetShortPlayerInfo("cat");
    cat->SyncTimestamp = -1;
    cat->Statistics.Level = 10;
    // The snapshot is taken at level 10. Raising the card to 12 afterwards gives cat two levels in
    // the race.
    Race().SyncSnapshots({cat});
    cat->Statistics.Level = 12;
    // Seven day changes in a row while the clock stands still; Reset is told each time that the
    // previous day was yesterday. The gift list is rewritten in each round so that bob alone has
    // given. The player gives as well, because a day without giving adds to nobody's count.
    for (int day = 0; day < 7; ++day) {
        Model().Energy.Recieved = {"bob"};
        FriendsData().AddSentEnergy("bob");
        FriendsData().Reset(Today() - 1);
    }
    EXPECT_EQ(FriendsData().Ids(), (std::vector<std::string>{"bob", "cat"}))
        << "ann gave nothing for seven days; bob gave; cat passed two levels in the race";
    const auto& inactive = Model().InactiveFriends;
    const auto catEntry = std::ranges::find_if(inactive, [](const auto& entry) { return entry.Id == "cat"; });
    ASSERT_NE(catEntry, inactive.end());
    EXPECT_EQ(catEntry->Days, 7) << "the counter goes on, so cat leaves at the first day change after the race";
}

TEST_F(FriendsComponentTest, NobodyCountsAsSilentAfterADayWithoutGiving) {
    BefriendAll({"ann"});
    // Removes the gift that a new friend brings, so ann has given nothing. The player has sent
    // nothing either, and such a day starts no count for her.
    Model().Energy.Recieved.clear();
    FriendsData().Reset(Today() - 1);
    EXPECT_TRUE(Model().InactiveFriends.empty());
}

TEST_F(FriendsComponentTest, LikeRewardsStopAtTheDailyCount) {
    Friends->LikeRewards = {New<EnergyReward>()};
    Friends->MaxLikeRewardsPerDay = 2;
    EXPECT_TRUE(FriendsData().GiveLikeReward("a"));
    EXPECT_TRUE(FriendsData().GiveLikeReward("b"));
    // The third like earns no reward, as two are allowed a day, but it is still recorded as a
    // like.
    EXPECT_FALSE(FriendsData().GiveLikeReward("c"));
    EXPECT_TRUE(FriendsData().IsLiked("c"));
    // The day change clears both the likes and the count of rewards, so c can be liked again and
    // now earns one.
    FriendsData().Reset(Today() - 1);
    EXPECT_FALSE(FriendsData().IsLiked("c"));
    EXPECT_TRUE(FriendsData().GiveLikeReward("c"));
}

TEST_F(FriendsComponentTest, SuggestionsAreCachedAndDeclinesExpire) {
    EXPECT_FALSE(FriendsData().HasCachedSuggestions()) << "never filled";
    FriendsData().CacheSuggestions({});
    EXPECT_TRUE(FriendsData().HasCachedSuggestions()) << "an empty answer is remembered for a day";
    // Exactly one day later the empty answer has already expired.
    SetClock(Now + 86400);
    EXPECT_FALSE(FriendsData().HasCachedSuggestions());
    FriendsData().CacheSuggestions({"ann"});
    // Nine days after ann was cached, far beyond the one day that an empty answer lasts.
    SetClock(Now + 10 * 86400);
    EXPECT_TRUE(FriendsData().HasCachedSuggestions()) << "a cache that holds ids lasts";

    FriendsData().DeclineSuggestion("ann");
    // Declining twice leaves one entry, as the list below shows.
    FriendsData().DeclineSuggestion("ann");
    // Exactly 30 days after ann was declined she is still excluded. One second later she is not,
    // while bob, declined just now, remains.
    SetClock(Now + 40 * 86400);
    FriendsData().DeclineSuggestion("bob");
    EXPECT_EQ(FriendsData().GetExcludedSuggestionIds(), (std::vector<std::string>{"ann", "bob"}));
    SetClock(Now + 40 * 86400 + 1);
    EXPECT_EQ(FriendsData().GetExcludedSuggestionIds(), (std::vector<std::string>{"bob"}));
}

TEST_F(FriendsComponentTest, TheSeenAgoTextPicksItsUnit) {
    Localization::LoadAtOnce();
    Friends->Month = "months {0}";
    Friends->Days = "days {0}";
    Friends->Hours = "hours {0}";
    Friends->Minutes = "minutes {0}";
    // A unit is used only once its length is exceeded: 86400 seconds still read as 24 hours, and
    // one second more makes a day. In the same way 3600 seconds read as 60 minutes.
    EXPECT_EQ(Friends->GetLastSeenText(86400), "hours 24");
    EXPECT_EQ(Friends->GetLastSeenText(86401), "days 1");
    EXPECT_EQ(Friends->GetLastSeenText(3600), "minutes 60");
    // Less than a minute gives no text at all.
    EXPECT_EQ(Friends->GetLastSeenText(59), "");
    // 31 days are enough for the first month.
    EXPECT_EQ(Friends->GetLastSeenText(2678400), "months 1");
}

TEST_F(FriendsComponentTest, SentRequestsAreCountedBySourceUntilTheMainMenu) {
    FriendsData().TrackSentRequest("ById");
    FriendsData().TrackSentRequest("Recomendation");
    FriendsData().TrackSentRequest("ById");
    // Three requests from two sources make two entries, in the order in which the sources first
    // appeared.
    ASSERT_EQ(Model().SentRequests.size(), 2u);
    EXPECT_EQ(Model().SentRequests[0].Count, 2);
    FriendsData().OnMainMenuLoaded();
    EXPECT_TRUE(Model().SentRequests.empty());
}

}
}
