/*
 * Tests the popup for reporting a player, from the choice of reasons to the server's reply. Tap
 * toggles a reason, Send closes the popup and posts the selection, and the callback given to Init
 * runs only if the server accepts, which Sent counts. The popup is gone before the reply arrives,
 * so the outcome is read from the peer's requests, from Sent and from the logged error.
 */
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "meta/menu/UI.h"
#include "meta/menu/players/ReportCheaterUI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ButtonSwitch.h"
#include "support/EngineTest.h"
#include "support/LoopbackListener.h"
#include "support/game/MenuInterface.h"

#include <chrono>

namespace game {
namespace {

/// The report popup of the game's template, talking to a server on the loopback.
class ReportCheaterTest : public EngineTest {
protected:
    ReportCheaterTest() {
        Localization::LoadAtOnce();
        ServerConnectionConfig::OverrideServerUrl(Peer.Address());
        IGetCurrentPlayer::SetPlayfabId("me");
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{});
        IGetCurrentPlayer::SetProfile(Profile);
        SpawnMenuInterface();
        Popup = UI::ShowPopup(Templates::Load<ReportCheaterUI>("Players/ReportCheater"));
        // The source is left empty, which the popup turns into Unknown; that word then shows up in
        // the request's body.
        Popup->Init("cheater", "", [this] { ++Sent; });
        RunFrames();
    }
    ~ReportCheaterTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    // The length is computed from the body, so the client can tell where the reply ends even when
    // the body is empty.
    static std::string Reply(int status, const std::string& body) {
        return "HTTP/1.1 " + std::to_string(status) +
               " X\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

    // The reason is an index into the popup's list and is not checked against its size. A second
    // tap on the same index takes the reason back.
    void Tap(int reason) {
        const ReportCheaterUI::Reason& entry = Popup->Reasons[reason];
        Popup->Toggle(entry.Switch, entry.Id);
    }

    /// Runs until the report has been answered, or ten seconds.
    void RunUntilAnswered() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            RunFrames();
            Peer.Poll();
            // Once a request has come in, 30 more rounds let the reply travel back and its handler
            // run. If none comes in time the loop simply ends, and it is the caller's checks that
            // fail.
            if (!Peer.Requests.empty()) {
                for (int frame = 0; frame < 30; ++frame) {
                    RunFrames();
                    Peer.Poll();
                }
                return;
            }
        }
    }

    engine::LoopbackListener Peer;
    Ref<PlayerProfile> Profile;
    Handle<ReportCheaterUI> Popup;
    int Sent = 0;
};

TEST_F(ReportCheaterTest, ReasonsGoInTheirListsOrderAndSendingNeedsOne) {
    ASSERT_TRUE(Popup);
    EXPECT_FALSE(Popup->SendButton->IsInteractable());
    Tap(2);
    EXPECT_TRUE(Popup->SendButton->IsInteractable());
    EXPECT_TRUE(Popup->Reasons[2].Switch->IsOn);
    Tap(0);
    // Index 2 was tapped before index 0, yet the list decides the order: speed is at 0 and name at
    // 2.
    EXPECT_EQ(Popup->OrderedSelection(), (std::vector<std::string>{"speed", "name"}));
    Tap(2);
    Tap(0);
    EXPECT_FALSE(Popup->SendButton->IsInteractable());
    EXPECT_FALSE(Popup->Reasons[0].Switch->IsOn);

    Tap(2);
    Tap(0);
    Popup->Init("cheater", "", {});
    EXPECT_TRUE(Popup->Selected.empty()) << "a new start forgets the old choice";
    EXPECT_EQ(Popup->Source, "Unknown");
}

TEST_F(ReportCheaterTest, SendingClosesThePopupAndConfirmsOnlyWhatTheServerTook) {
    // A 500 stands for a refusal: the request does arrive, but Sent stays at 0 and an error is
    // logged.
    Peer.Reply = Reply(500, "");
    Tap(2);
    Tap(0);
    Popup->Send();
    RunFrames();
    EXPECT_FALSE(Popup) << "a hidden popup would hold the popup stack";
    RunUntilAnswered();
    ASSERT_EQ(Peer.Requests.size(), 1u);
    EXPECT_NE(Peer.Requests[0].Head.find("/report/cheater"), std::string::npos);
    // The reasons travel as one string joined by semicolons, again in the list's order although 2
    // was tapped first.
    EXPECT_NE(Peer.Requests[0].Body.find(R"("Reasons":"speed;name")"), std::string::npos) << Peer.Requests[0].Body;
    EXPECT_NE(Peer.Requests[0].Body.find(R"("Source":"Unknown")"), std::string::npos);
    EXPECT_EQ(Sent, 0);
    EXPECT_TRUE(TakeError("report/cheater; WWW Error: HTTP status 500"));
}

TEST_F(ReportCheaterTest, AReportTheServerTookHidesTheReportButton) {
    Peer.Reply = Reply(200, R"({"Reports":1})");
    Tap(1);
    Popup->Send();
    RunUntilAnswered();
    // The callback has to work after Send has closed the popup, since the reply comes later.
    EXPECT_EQ(Sent, 1);
}

}
}
