#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/leagues/screens/LeaderboardElementUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/players/PlayerInfoUI.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/Text.h"
#include "support/EngineTest.h"
#include "support/LoopbackListener.h"

namespace game {
namespace {

LeaderboardRequests::LeaderboardEntry Row(const std::string& id, const std::string& name, int place, int score) {
    LeaderboardRequests::LeaderboardEntry entry;
    entry.Info = New<PublicPlayerInfo>();
    entry.Info->PlayfabId = id;
    entry.Info->Name = name;
    entry.Place = place;
    entry.Score = score;
    return entry;
}

/// A row of the game's template over a profile "me"; the server is a peer that never answers.
class LeaderboardElementTest : public EngineTest {
protected:
    LeaderboardElementTest() {
        Localization::LoadAtOnce();
        Peer.Reply.clear();
        ServerConnectionConfig::OverrideServerUrl(Peer.Address());
        IGetCurrentPlayer::SetPlayfabId("me");
        Profile =
            New<PlayerProfile>("me", New<ProfileModel>(),
                               ProfileConfigs{New<MetaResourcesConfig>(), Ref<Asset>(Game::Config()->Equipments)});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Spawn(R"({ "GameManagers": {}, "AndroidBackButton": {} })");
        Spawn(R"({ "Name": "Interface", "Rect": "Fill", "Canvas": {}, "UI": {} })");
        Element = Instantiate(Templates::Load<LeaderboardElementUI>("Leagues/LeaderboardRow"));
        RunFrames();
    }
    ~LeaderboardElementTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    static bool Shown(const Component& component) { return component.GetSceneObject().IsActiveSelf(); }

    engine::LoopbackListener Peer;
    Ref<PlayerProfile> Profile;
    Handle<LeaderboardElementUI> Element;
};

TEST_F(LeaderboardElementTest, TheTopThreePlacesShowAMedalAndTheOthersTheirNumber) {
    struct Case {
        int Place;
        bool Medal;
        std::string Number;
    };
    for (const Case& shown : {Case{0, true, ""}, Case{2, true, ""}, Case{3, false, "4"}, Case{41, false, "42"}}) {
        Element->Init(Row("rival", "Rival", shown.Place, 10), {}, nullptr);
        EXPECT_EQ(Shown(*Element->Medal), shown.Medal) << "place " << shown.Place;
        EXPECT_EQ(Shown(*Element->Place), !shown.Medal) << "place " << shown.Place;
        if (!shown.Medal) {
            EXPECT_EQ(Element->Place->GetText(), shown.Number);
        }
    }
    Element->Init(Row("rival", "Rival", 1, 10), {}, nullptr);
    EXPECT_EQ(Element->Medal->GetSprite(), Element->MedalSprites[1]);
}

TEST_F(LeaderboardElementTest, TheScoreTakesTheBoardsFormAndTheOwnRowIsLit) {
    Element->Init(Row("rival", "<b>Rival</b>", 4, 1500), {}, nullptr);
    EXPECT_EQ(Element->Score->GetText(), "1500");
    EXPECT_EQ(Element->Name->GetText(), "<b>Rival</b>");
    EXPECT_FALSE(Element->Name->Style().Markup) << "other players' names are drawn as written";
    EXPECT_FALSE(Element->MePanel->IsActiveSelf());
    EXPECT_FALSE(Shown(*Element->Token)) << "no token icon, no token";

    Element->Init(
        Row("me", "Me", 5, 1500), [](int score) { return std::to_string(score / 100) + " pts"; },
        Element->MedalSprites[0]);
    EXPECT_EQ(Element->Score->GetText(), "15 pts");
    EXPECT_TRUE(Element->MePanel->IsActiveSelf());
    EXPECT_TRUE(Shown(*Element->Token));
}

TEST_F(LeaderboardElementTest, TappingARowOpensThatPlayersCardAsSeenOnALeaderboard) {
    const LeaderboardRequests::LeaderboardEntry rival = Row("rival", "Rival", 3, 10);
    Element->Init(rival, {}, nullptr);
    Element->ShowInfo();
    RunFrames();

    const Handle<SceneObject> popup = UI::ActivePopup();
    ASSERT_TRUE(popup);
    const Handle<PlayerInfoUI> card = popup->GetComponent<PlayerInfoUI>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Info, rival.Info);
    EXPECT_EQ(card->ReportSource, "Leaderboard");
}

}
}
