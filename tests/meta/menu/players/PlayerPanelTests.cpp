/*
 * Tests a single row of a player list as it is reused for one player after another. Init gives the
 * row its player and an action, and SetPlayerInfo brings in a later card, which counts only if its
 * id is still the row's. The tests hand such cards over directly, so the order of arrival is fixed
 * by the test and not by the network.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "meta/menu/players/PlayerPanelUI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"
#include "support/LoopbackListener.h"

namespace game {
namespace {

Ref<PublicPlayerInfo> Card(const std::string& id, const std::string& name, int level) {
    Ref<PublicPlayerInfo> card = New<PublicPlayerInfo>();
    card->PlayfabId = id;
    card->Name = name;
    card->Statistics.Level = level;
    return card;
}

/// A row of the game's template; the server is a peer that never answers.
class PlayerPanelTest : public EngineTest {
protected:
    PlayerPanelTest() {
        Localization::LoadAtOnce();
        // With nothing sent back, no fetched card can replace those that the tests pass in.
        Peer.Reply.clear();
        ServerConnectionConfig::OverrideServerUrl(Peer.Address());
        IGetCurrentPlayer::SetPlayfabId("me");
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{});
        IGetCurrentPlayer::SetProfile(Profile);
        Spawn(R"({ "Name": "Interface", "Rect": "Fill", "Canvas": {}, "UI": {} })");
        Row = Instantiate(Templates::Load<PlayerPanelUI>("Players/PlayerPanel"));
        RunFrames();
    }
    ~PlayerPanelTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    engine::LoopbackListener Peer;
    Ref<PlayerProfile> Profile;
    Handle<PlayerPanelUI> Row;
};

TEST_F(PlayerPanelTest, ARecycledRowKeepsItsNewPlayerAgainstALateCard) {
    Row->Init(Card("a", "Alpha", 0), {}, true);
    EXPECT_EQ(Row->Name->GetText(), "Alpha");
    EXPECT_EQ(Row->Level->GetText(), "1") << "level 0 shows as 1";
    EXPECT_FALSE(Row->ActionButton->GetSceneObject().IsActiveSelf()) << "no action, no button";

    Row->Init(Card("b", "Beta", 12), {}, true);
    // This card belongs to the player the row showed before: its id a does not match b, so Alpha
    // and level 3 must be dropped.
    Row->SetPlayerInfo(Card("a", "Alpha", 3));
    EXPECT_EQ(Row->Name->GetText(), "Beta");
    EXPECT_EQ(Row->Level->GetText(), "12");
    Row->SetPlayerInfo(Card("b", "<b>Bold</b>", 13));
    EXPECT_EQ(Row->Name->GetText(), "<b>Bold</b>");
    // The text alone does not tell how the tags are drawn; with markup off they appear as
    // characters.
    EXPECT_FALSE(Row->Name->Style().Markup);
}

TEST_F(PlayerPanelTest, TheActionRunsOnceAndTheRowShowsItIsDone) {
    std::vector<std::string> acted;
    Row->Init(Card("b", "Beta", 4), [&acted](const std::string& id) { acted.push_back(id); }, true);
    // Marks the action as done: hidden until OnAction has run, shown afterwards.
    const Handle<SceneObject> done = Row->NonInteractable[0];
    EXPECT_TRUE(Row->ActionButton->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(done->IsActiveSelf());
    Row->OnAction();
    EXPECT_EQ(acted, std::vector<std::string>{"b"});
    EXPECT_FALSE(Row->ActionButton->IsInteractable());
    EXPECT_TRUE(done->IsActiveSelf());
    EXPECT_FALSE(Row->MePanel->IsActiveSelf());
    // The row that was b's is reused for the current player, whose id the fixture set to me, so
    // the panel that was off must come on.
    Row->Init(Card("me", "Me", 4), {}, false);
    EXPECT_TRUE(Row->MePanel->IsActiveSelf());
}

}
}
