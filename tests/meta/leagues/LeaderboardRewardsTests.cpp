/*
 * Opens the league reward popup from the game's template over a small reward table and checks
 * which place ranges it lists and which one it lights. The constructor loads the texts, registers
 * a profile and fills the table; a test then passes league, place and table to Init, runs frames
 * and reads the visible rows through Shown.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "meta/leagues/LeagueRewardsConfig.h"
#include "meta/leagues/screens/LeaderboardRewardsElementUI.h"
#include "meta/leagues/screens/LeaderboardRewardsUI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/Text.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// The game's reward popup of a league board over places 1, 2, 3 and 4-10, in two leagues.
class LeaderboardRewardsTest : public EngineTest {
protected:
    LeaderboardRewardsTest() {
        Localization::LoadAtOnce();
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{New<MetaResourcesConfig>()});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        // Each number is the last place of its range, so 10 after 3 makes the range 4-10.
        Table->RewardsPlaces = {1, 2, 3, 10};
        Table->BaseRewards = {New<GemsReward>()};
        Table->LeagueCount = 2;
        // The outer list goes by base reward, the next by league, and Places holds one amount per
        // range. Its lengths must agree with BaseRewards, LeagueCount and RewardsPlaces above.
        Table->RewardsByLeague = {{.Leagues = {{.Places = {40, 30, 20, 10}}, {.Places = {80, 60, 40, 20}}}}};
        Popup = Instantiate(Templates::Load<LeaderboardRewardsUI>("Leagues/LeaderboardRewardsPopup"));
        RunFrames();
    }
    // The current profile is global state and would otherwise carry over into the next test.
    ~LeaderboardRewardsTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    std::vector<std::string> Shown(bool selected) const {
        std::vector<std::string> rows;
        for (const Handle<LeaderboardRewardsElementUI>& row : Popup->Elements) {
            // Hidden rows are left out of both answers, so the lit and unlit lists together make
            // up what the player sees.
            if (row->GetSceneObject().IsActiveSelf() && row->Selected->IsActiveSelf() == selected) {
                rows.push_back(row->Place->GetText());
            }
        }
        return rows;
    }

    Ref<PlayerProfile> Profile;
    Ref<LeagueRewardsConfig> Table = New<LeagueRewardsConfig>();
    Handle<LeaderboardRewardsUI> Popup;
};

TEST_F(LeaderboardRewardsTest, TheRangeOfThePlayersPlaceIsLitOnlyOnThePlayersLeague) {
    // The place is zero-based: 3 is the fourth place and falls into 4-10, just past the
    // single-place ranges.
    Popup->Init(1, 3, Table);
    RunFrames();
    EXPECT_EQ(Shown(true), std::vector<std::string>({"4-10"}));
    EXPECT_EQ(Shown(false), std::vector<std::string>({"1", "2", "3"}));
    // The player is in league 1, so on league 0 the same four ranges are listed with none lit.
    Popup->SelectLeague(0);
    RunFrames();
    EXPECT_TRUE(Shown(true).empty());
    EXPECT_EQ(Shown(false).size(), 4u);
    Popup->Init(1, 0, Table);
    RunFrames();
    EXPECT_EQ(Shown(true), std::vector<std::string>({"1"}));
}

}
}
