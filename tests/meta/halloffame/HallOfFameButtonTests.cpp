/*
 * Checks that the hall of fame button asks the server for past winners, blocks input while it
 * waits, and opens the hall even when the request fails. The server is a loopback peer in the same
 * process, so a request is answered only while the test polls it between frames.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "meta/halloffame/HallOfFameFixture.h"
#include "meta/halloffame/screens/HallOfFameButton.h"
#include "meta/halloffame/screens/HallOfFameUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/InputBlockerUI.h"
#include "support/LoopbackListener.h"
#include "support/game/MenuInterface.h"

namespace game {
namespace {

/// A logged-in player whose league season 3 is over and whose server is a peer that refuses every request, with the
/// hall's button on an interface that popups open in.
class HallOfFameButtonTest : public HallOfFameFixture {
protected:
    HallOfFameButtonTest() {
        Localization::LoadAtOnce();
        // The zero length and the closed connection mark the reply as complete without a body.
        Peer.Reply = "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        // The address is replaced before the profile starts, so requests from then on go to the
        // peer.
        ServerConnectionConfig::OverrideServerUrl(Peer.Address());
        IGetCurrentPlayer::SetPlayfabId("me");
        RunSeason(3);
        StartProfile();
        SpawnMenuInterface();
        Button = Instantiate(Templates::Require("HallOfFame/HallOfFameButton"))->GetComponent<HallOfFameButton>();
    }
    ~HallOfFameButtonTest() override {
        // Popups and the player id are reached through static calls, so they are put back for the
        // next test.
        UI::DestroyAllPopups();
        IGetCurrentPlayer::SetPlayfabId(IGetCurrentPlayer::LocalId);
    }

    // Peer and game share this thread: without the poll in each pass the frames would run but no
    // answer would come.
    void AnswerFor(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Peer.Poll();
            RunFrames();
        }
    }

    engine::LoopbackListener Peer;
    Handle<HallOfFameButton> Button;
};

}

TEST_F(HallOfFameButtonTest, TapsWaitWhileTheWinnersAreAskedForAndTheHallOpensOnTheAnswer) {
    ASSERT_TRUE(Button);
    Button->Show();
    ASSERT_FALSE(Profile->HallOfFame().GetRecords().Players.empty()) << "the past seasons are asked for";
    EXPECT_TRUE(InputBlockerUI::IsShown());
    EXPECT_EQ(UI::PopupsCount(), 0);
    // The popup count is still 0 before this; the answer, not the tap, opens the hall.
    AnswerFor(60);
    EXPECT_TRUE(TakeError("HTTP status 500"));
    EXPECT_FALSE(InputBlockerUI::IsShown());
    ASSERT_EQ(UI::PopupsCount(), 1) << "a failed answer shows what the hall knows";
    EXPECT_TRUE(UI::ActivePopup()->GetComponent<HallOfFameUI>());
}

}
