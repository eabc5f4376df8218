/*
 * Tests the choice of a game server in three parts: which servers the list shows, how the days
 * since a date are counted, and what becomes of a wait for a server that is no longer listed. The
 * first two call static functions and need no popup. The third opens the popup against a peer
 * whose server list is empty and runs until the look-ups have started and been answered.
 */
#include "engine/format/DateTime.h"
#include "engine/scene/Templates.h"
#include "meta/menu/UI.h"
#include "meta/menu/servers/ServerSelectionUI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/InputBlockerUI.h"
#include "support/EngineTest.h"
#include "support/LoopbackListener.h"
#include "support/game/MenuInterface.h"

namespace game {
namespace {

using Server = ServerSelectionUI::GameServerData;

std::vector<std::string> Names(const std::vector<Server>& servers) {
    std::vector<std::string> names;
    for (const Server& server : servers) {
        names.push_back(server.Name);
    }
    return names;
}

/// The game's server selection popup, with the configured server on a loopback peer.
class ServerSelectionTest : public EngineTest {
protected:
    ServerSelectionTest() {
        Localization::LoadAtOnce();
        ServerConnectionConfig::OverrideServerUrl(Peer.Address());
        // The length is written by hand and must match the body, whose 14 characters are
        // {"Servers":[]}. The same reply serves the list and the look-up after it.
        Peer.Reply = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 14\r\n"
                     "Connection: close\r\n\r\n{\"Servers\":[]}";
        IGetCurrentPlayer::SetPlayfabId("me");
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{});
        IGetCurrentPlayer::SetProfile(Profile);
        SpawnMenuInterface();
    }
    ~ServerSelectionTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    void RunUntil(const std::function<bool()>& done) { RunUntilAnswered(Peer, done); }

    engine::LoopbackListener Peer;
    Ref<PlayerProfile> Profile;
};

TEST_F(ServerSelectionTest, OnlyPlayableServersAreListedBesideTheActiveOne) {
    // A passes, B drops out as disabled and C as a Dev server. An active name that is not in the
    // list is added at the end, as Production is, but an empty name or Unknown is not.
    const std::vector<Server> servers = {{.Name = "A"}, {.Name = "B", .Enabled = false}, {.Name = "C", .Dev = true}};
    EXPECT_EQ(Names(ServerSelectionUI::DisplayList(servers, "")), std::vector<std::string>{"A"});
    EXPECT_EQ(Names(ServerSelectionUI::DisplayList(servers, "Production")),
              (std::vector<std::string>{"A", "Production"}));
    EXPECT_EQ(Names(ServerSelectionUI::DisplayList(servers, "Unknown")), std::vector<std::string>{"A"});
}

TEST_F(ServerSelectionTest, DaysCountWholeDaysAndNeverBelowZero) {
    // A start of 0 counts as no date, so the result is 0 and not the 11 whole days that 1'000'000
    // seconds would make.
    EXPECT_EQ(ServerSelectionUI::DaysSince(0, 1'000'000), 0);
    // One second short of a day still gives 0, as the remainder is cut off and not rounded.
    EXPECT_EQ(ServerSelectionUI::DaysSince(1'000'000, 1'000'000 + 86'399), 0);
    EXPECT_EQ(ServerSelectionUI::DaysSince(1'000'000, 1'000'000 + 3 * 86'400), 3);
    EXPECT_EQ(ServerSelectionUI::DaysSince(2'000'000, 1'000'000), 0);
    EXPECT_EQ(ServerSelectionUI::DaysSinceCreation("not a date"), 0);
    const engine::DateTime now = engine::DateTime::UtcNow();
    // The s format carries no time zone, so Z is added to mark UTC. It also drops the fraction of
    // a second, which can only move the start earlier, so a full five days have passed.
    EXPECT_EQ(ServerSelectionUI::DaysSinceCreation(now.AddDays(-5).ToString("s") + "Z"), 5);
    EXPECT_EQ(ServerSelectionUI::DaysSinceCreation(now.AddDays(2).ToString("s") + "Z"), 0);
}

TEST_F(ServerSelectionTest, AWaitForAServerThatLeftTheListIsLetGo) {
    const Handle<ServerSelectionUI> popup =
        UI::ShowPopup(Templates::Load<ServerSelectionUI>("Menu/Settings/ServerSelection"));
    ASSERT_TRUE(popup);
    bool ran = false;
    InputBlockerUI::Show();
    // The wait is put in before Init, under a name that the peer's empty list cannot contain, and
    // with the input already blocked as it would be during a look-up.
    popup->ServerLookupWaiter["Gone"] = [&ran] { ran = true; };
    popup->Init();
    RunUntil([&] { return popup->LookupsStarted; });
    ASSERT_TRUE(popup->LookupsStarted);
    EXPECT_TRUE(popup->ServerLookupWaiter.empty());
    EXPECT_FALSE(InputBlockerUI::IsShown());
    EXPECT_FALSE(ran) << "no new profile is offered on a server that is gone";
    EXPECT_EQ(Names(popup->Servers), std::vector<std::string>{"Production"});
    // The device look-up that follows is answered too, so that no request is left in flight.
    RunUntil([&] { return popup->ServerLookupPending["Production"] == 0; });
    EXPECT_EQ(popup->ServerLookupPending["Production"], 0);
}

}
}
