#include "battle/runtime/arena/ArenaConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/profile/ProfileTest.h"

namespace game {
namespace {

class PlayerProfileTest : public ProfileTest {
protected:
    Ref<PlayerProfile> Profile = New<PlayerProfile>("P", New<ProfileModel>(), ProfileConfigs{});
};

TEST_F(PlayerProfileTest, ALevelsAnalyticsGetTheWalletFirstAndTheArenaLast) {
    const Ref<ArenaConfig> arena = New<ArenaConfig>();
    arena->Infos.push_back({.Landscape = "Desert", .Spawn = "SC_03"});
    engine::OrderedMap<std::string, Json> data;

    Profile->FillAnalyticsData(data, *arena);

    ASSERT_GE(data.size(), 4u);
    EXPECT_EQ(data.begin()->first, "ReceivedGold");
    EXPECT_EQ(data["Landscape"], Json("Desert"));
    EXPECT_EQ(data["Spawn"], Json("SC_03"));
    EXPECT_EQ(std::prev(data.end())->first, "Spawn");
}

TEST_F(PlayerProfileTest, AnArenaWithoutEntriesGivesEmptyPlaces) {
    engine::OrderedMap<std::string, Json> data;
    Profile->FillAnalyticsData(data, *New<ArenaConfig>());
    EXPECT_EQ(data["Landscape"], Json(""));
    EXPECT_EQ(data["Spawn"], Json(""));
}

}
}
