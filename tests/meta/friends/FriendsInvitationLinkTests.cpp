/*
 * Follows a friend's invitation link through the game in both directions. Coming in, the id is cut
 * from the link the game was launched with, and opening the friends tab sends it to the server as
 * an invitation. Going out, the invite popup builds a link with the player's own id and hands it
 * to the share sheet. The server is a LoopbackListener in the same process, so the tests read the
 * requests that actually arrived. The launch link has to be set before the tab is opened.
 */
#include "engine/object/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "meta/friends/screens/FriendInviteUI.h"
#include "meta/friends/screens/FriendsListUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "platform/application/LaunchLink.h"
#include "platform/clipboard/Clipboard.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "support/EngineTest.h"
#include "support/LoopbackListener.h"
#include "support/game/MenuInterface.h"

#include <algorithm>

namespace game {
namespace {

TEST(FriendsInvitationLink, ThePlayerIdIsWhatFollowsTheParameter) {
    EXPECT_EQ(FriendsListUI::InvitationId("https://dustward.game/play?addfriend=8F7DBDD7"), "8F7DBDD7");
    // A parameter with nothing after it and a link without the parameter give the same empty
    // result, so callers have a single case to test for.
    EXPECT_EQ(FriendsListUI::InvitationId("https://dustward.game/play?addfriend="), "") << "nothing after it";
    EXPECT_EQ(FriendsListUI::InvitationId("https://dustward.game/play"), "");
    EXPECT_EQ(FriendsListUI::InvitationId(""), "");
}

/// A logged-in player whose server is a peer on this machine, with a menu interface that the friends tab opens in.
class FriendsLaunchLinkTest : public EngineTest {
protected:
    FriendsLaunchLinkTest() {
        Localization::LoadAtOnce();
        // Peer is a member and therefore exists before this body runs. Its address is set before
        // the profile is built, so the profile's server connection goes to it.
        ServerConnectionConfig::OverrideServerUrl(Peer.Address());
        IGetCurrentPlayer::SetPlayfabId("me");
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{New<MetaResourcesConfig>()});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Profile->GameStart();
        // Comes last, so that the interface finds a current profile that is loaded and started.
        SpawnMenuInterface();
    }
    // The current profile and player id are global and would outlive this fixture, so both are put
    // back for the next test.
    ~FriendsLaunchLinkTest() override {
        IGetCurrentPlayer::SetProfile(nullptr);
        IGetCurrentPlayer::SetPlayfabId(IGetCurrentPlayer::LocalId);
    }

    /// The bodies of the invitations that reached the server after the friends tab was opened.
    std::vector<std::string> InvitationsOnOpening() {
        Instantiate(Templates::Require("Friends/FriendsTab"), &Scenes::FindObject("Interface")->GetTransform());
        // The listener works only when it is polled, so polling takes turns with the game's
        // frames. Thirty rounds leave time for requests that follow one another.
        for (int frame = 0; frame < 30; ++frame) {
            Peer.Poll();
            RunFrames();
        }
        std::vector<std::string> bodies;
        for (const engine::LoopbackListener::Request& request : Peer.Requests) {
            // The peer stands in for the whole server, so invitations are picked out by the path
            // in the request's head.
            if (request.Head.find("friends/invite") != std::string::npos) {
                bodies.push_back(request.Body);
            }
        }
        return bodies;
    }

    engine::LoopbackListener Peer;
    Ref<PlayerProfile> Profile;
};

TEST_F(FriendsLaunchLinkTest, AGameOpenedThroughAFriendsLinkInvitesThatFriend) {
    LaunchLink::SetUrl("https://dustward.game/play?addfriend=8F7DBDD7");
    const std::vector<std::string> invitations = InvitationsOnOpening();
    ASSERT_EQ(invitations.size(), 1u);
    // Looks for the id anywhere in the body, which leaves the rest of the request's format open.
    EXPECT_NE(invitations.front().find("8F7DBDD7"), std::string::npos);
}

TEST_F(FriendsLaunchLinkTest, AGameOpenedWithoutALinkOrWithAnEmptyIdInvitesNoOne) {
    EXPECT_TRUE(InvitationsOnOpening().empty());
    // The parameter is there but its id is empty, which must not turn into an invitation to
    // nobody.
    LaunchLink::SetUrl("https://dustward.game/play?addfriend=");
    EXPECT_TRUE(InvitationsOnOpening().empty());
}

TEST_F(FriendsLaunchLinkTest, SharingHandsTheSubjectAndTheMessageWithTheLinkToTheShareSheet) {
    std::vector<std::string> logged;
    // On the desktop the subject shows up only in the log, so the messages are collected while the
    // popup shares.
    const auto subscription = engine::Log::OnMessage().Add(
        [&logged](const engine::LogMessage& message) { logged.emplace_back(message.Text); });
    const Handle<FriendInviteUI> popup = UI::ShowPopup(Templates::Load<FriendInviteUI>("Friends/FriendInvitePopup"));
    ASSERT_TRUE(popup);
    popup->Share();
    engine::Log::OnMessage().Remove(subscription);
    // Built from the same localisation key with the player's id and a link that ends in that id,
    // so a friend who opens it will invite this player.
    const std::string message = Localized("friends.share.messaage", "me", "https://dustward.game/play?addfriend=me");
    EXPECT_EQ(Clipboard::GetText(), message) << "the desktop's share sheet copies the message";
    const std::string sheet = "[NativeShare] " + Localized("friends.share.subject") + ": " + message;
    EXPECT_NE(std::ranges::find(logged, sheet), logged.end()) << "the subject goes with it";
    UI::DestroyAllPopups();
}

}
}
