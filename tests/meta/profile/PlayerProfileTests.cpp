/*
 * Tests a profile at three points: the registration of its components, the analytics fields it
 * gives for a level, and the installing of a whole record on the device. The fixture's profile
 * starts from a new model with no configurations named. The record test goes through the stored
 * preferences instead: it installs a record, reads the stored JSON back and builds a second
 * profile from it.
 */
#include "battle/runtime/arena/ArenaConfig.h"
#include "engine/storage/Preferences.h"
#include "meta/profile/GameLoadingTransition.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/profile/ProfileTest.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <stdexcept>

namespace game {
namespace {

class PlayerProfileTest : public ProfileTest {
protected:
    Ref<PlayerProfile> Profile = New<PlayerProfile>("P", New<ProfileModel>(), ProfileConfigs{});
};

/// A second component for a slot that a mode or a feature already fills fails at once instead of replacing it.
TEST(ProfileComponentFactory, ASecondComponentForATakenSlotThrows) {
    // The rival maker gives null, so the last check can tell the two apart: had it replaced the
    // maze's maker, Make would give null there.
    const ProfileComponentFactory::Create other = []() -> Ref<IProfileComponent> { return nullptr; };
    EXPECT_THROW(ProfileComponentFactory::Register(ProfileSlot::Maze, other), std::exception);
    EXPECT_THROW(ProfileComponentFactory::Register(ProfileSlot::Energy, other), std::exception);
    EXPECT_TRUE(ProfileComponentFactory::Make(ProfileSlot::Maze)) << "the maze's own component stays";
}

TEST_F(PlayerProfileTest, ALevelsAnalyticsGetTheWalletFirstAndTheArenaLast) {
    const Ref<ArenaConfig> arena = New<ArenaConfig>();
    arena->Infos.push_back({.Landscape = "Desert", .Spawn = "SC_03"});
    engine::OrderedMap<std::string, Json> data;

    Profile->FillAnalyticsData(data, *arena);

    // Stops the test on a short map, since the first and last entries read below do not exist in
    // an empty one.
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

/// The developer's tool that puts a record on the device in place of everything else.
TEST_F(PlayerProfileTest, ARecordUsedInGameReplacesTheDevicesSaveAndItsServerBlockIsSpent) {
    Preferences::SetString("Leftover", "yes");
    const Ref<ProfileModel> record = New<ProfileModel>();
    record->FromCloud = New<ProfileModel::LoadFromCloud>();
    auto change = New<ProfileModel::LoadFromCloud::ChangeFromServer>();
    change->Id = "Resources";
    change->Data = R"({"Resources": [{"Id": "Gems", "Amount": 7}], "Source": "Mailbox"})";
    record->FromCloud->Changes = {change};
    // The starting gems come from a throwaway profile of the same id, so the check holds whatever
    // a new player starts with: the installed record has to give that number plus 7.
    const int gems = New<PlayerProfile>("Q", New<ProfileModel>(), ProfileConfigs{})->Resources().Gems();

    record->UseInGame("Q", "header.payload.signature", 12);

    EXPECT_FALSE(Preferences::HasKey("Leftover"));
    EXPECT_EQ(Preferences::GetString("PlayfabId"), "Q");
    EXPECT_EQ(Preferences::GetString("LastPlayerProfileId"), "Q");
    EXPECT_EQ(Preferences::GetString("JwtAuthToken"), "header.payload.signature");
    EXPECT_EQ(Preferences::GetString("AuthPlayerId"), "Q");
    EXPECT_EQ(Preferences::GetInt("PlayerProfile_VersionQ"), 12);
    const Json stored = Json::Parse(Preferences::GetString("PlayerProfile_Q"));
    EXPECT_EQ(stored.Find("FromCloud"), nullptr);
    // Built from the stored text and not from the record in memory, so the 7 gems must have been
    // in what was written.
    const Ref<PlayerProfile> installed = New<PlayerProfile>("Q", ProfileModel::FromJson(stored), ProfileConfigs{});
    EXPECT_EQ(installed->Resources().Gems(), gems + 7);
    EXPECT_FALSE(GameLoadingTransition::IsActive()) << "a game that had not loaded restarted";
}

}
}
