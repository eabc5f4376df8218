/*
 * Checks which past seasons the hall of fame records and how its gifts are claimed. The fixture
 * sets the shard's first season, the reward and the running league season before it starts the
 * profile, and the tests then work on the hall component of that profile.
 */
#include "meta/events/cascade_season/CascadeSeasonComponent.h"
#include "meta/halloffame/HallOfFameComponent.h"
#include "meta/halloffame/HallOfFameFixture.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/ShardSeasons.h"

#include <vector>

namespace game {
namespace {

/// A current profile whose shard plays player seasons from 5 on, with the league season 8 running now.
class HallOfFameTest : public HallOfFameFixture {
protected:
    HallOfFameTest() {
        // The shard's seasons are static state, so the destructor sets them back. The second
        // number is the first player season that the hall accepts.
        ShardSeasons::Apply("-1,5");
        Hall->OpenReward = {New<GemsReward>(10)};
        RunSeason(8);
        StartProfile();
        Profile->BeforeMainMenuLoaded();
    }
    ~HallOfFameTest() override { ShardSeasons::Apply("-1,0"); }

    HallOfFameComponent& HallOfFame() const { return Profile->HallOfFame(); }

    std::vector<int> PlayerSeasons() const {
        std::vector<int> seasons;
        for (const HallOfFameComponent::Record& record : HallOfFame().GetRecords().Players) {
            seasons.push_back(record.Season);
        }
        return seasons;
    }
};

TEST_F(HallOfFameTest, AnEmptyHallTakesTheShardsSeasonsBeforeTheRunningOne) {
    ASSERT_EQ(Profile->CascadeSeason().AvailableNum(), 8);
    // Season 3 lies before the shard's first, 5, and season 6 comes with bucket -1, so neither is
    // recorded.
    HallOfFame().AddPlayerSeason(3, 0);
    HallOfFame().AddPlayerSeason(6, -1);
    EXPECT_TRUE(PlayerSeasons().empty()) << "before the shard, and without a bucket";
    // The call fills the empty records before it returns, with no frame run in between: from the
    // shard's 5 up to 7, leaving out the running 8.
    HallOfFame().GetHallOfFame([](const HallOfFameComponent::Records&) {});
    EXPECT_EQ(PlayerSeasons(), (std::vector<int>{5, 6, 7}));
    HallOfFame().AddPlayerSeason(6, 2);
    EXPECT_EQ(PlayerSeasons(), (std::vector<int>{5, 6, 7})) << "a season is kept once";
}

TEST_F(HallOfFameTest, ThePlayerGiftIsTakenOnceASeason) {
    ASSERT_TRUE(HallOfFame().HasPlayersGift());
    EXPECT_TRUE(HallOfFame().ShowIconInMainMenu());
    // Compared with the balance before the claim, so the check does not depend on what the wallet
    // starts with.
    const int gems = Profile->Resources().Gems();
    EXPECT_TRUE(HallOfFame().CollectPlayersGift());
    EXPECT_EQ(Profile->Resources().Gems(), gems + 10);
    EXPECT_FALSE(HallOfFame().HasPlayersGift());
    EXPECT_FALSE(HallOfFame().CollectPlayersGift());
    EXPECT_TRUE(HallOfFame().ShowIconInMainMenu()) << "the gift was seen today: the icon stays for the day";
}

TEST_F(HallOfFameTest, NoClanGiftBeforeAnyClanWarSeasonIsKnown) {
    EXPECT_FALSE(HallOfFame().HasClanGift());
    EXPECT_FALSE(HallOfFame().CollectClanGift());
}

}
}
