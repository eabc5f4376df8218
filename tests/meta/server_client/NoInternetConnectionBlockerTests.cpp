/*
 * Checks when the connection blocker appears, what it shows and what its callbacks hear.
 * CheckInternetAndServerTime is called on the current profile's connection, frames are run, and
 * the test changes the network state or the server's reply to let the blocker go. The returned
 * handle turns empty once the blocker is gone, which the waits rely on.
 */
#include "ServerClientTest.h"
#include "core/services/TimeController.h"
#include "engine/ui/Image.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/server_client/NoInternetConnectionBlocker.h"
#include "meta/server_client/ServerConnection.h"
#include "platform/network/InternetReachability.h"
#include "presentation/localisation/Localization.h"

#include <gmock/gmock.h>

namespace game {
namespace {

class NoInternetConnectionBlockerTest : public ServerClientTest {
protected:
    NoInternetConnectionBlockerTest() {
        AddContent("configs/GameConfig.json",
                   R"({ "$type": "GameConfig", "InitPlayer": "InitPlayer", "Battle": "Tests/Battle/Config" })");
        Localization::LoadAtOnce();
        IGetCurrentPlayer::SetPlayfabId("p1");
        IGetCurrentPlayer::SetProfile(New<PlayerProfile>("p1", New<ProfileModel>(), ProfileConfigs{}));
        Server.Reply = "";
    }

    ServerConnection& Connection() { return IGetCurrentPlayer::Profile()->Server(); }

    // The time travels in a header, so the body can stay an empty object.
    static std::string TimeReply() { return Ok("{}", "X-Env-T: 1800000000\r\n"); }
};

TEST_F(NoInternetConnectionBlockerTest, WithInternetAndTrustedTimeNoBlockerShowsAndTheCallbackHearsTrue) {
    // With the time already known, the callback is called before the method returns and there is
    // no blocker to hand back.
    TimeController::Instance().SetServerTimestamp(1800000000);
    std::vector<bool> heard;
    EXPECT_FALSE(Connection().CheckInternetAndServerTime([&](bool available) { heard.push_back(available); }));
    EXPECT_THAT(heard, testing::ElementsAre(true));
}

TEST_F(NoInternetConnectionBlockerTest, OneBlockerProbesAndClosesOnceTheServerGivesItsTime) {
    std::vector<bool> heard;
    const Handle<NoInternetConnectionBlocker> blocker =
        Connection().CheckInternetAndServerTime([&](bool available) { heard.push_back(available); });
    ASSERT_TRUE(blocker);
    // A second request joins the blocker that is already up instead of opening another, but its
    // callback is kept too, hence the two values heard at the end.
    EXPECT_EQ(Connection().CheckInternetAndServerTime([&](bool available) { heard.push_back(available); }), blocker);
    RunFrames();
    EXPECT_TRUE(blocker->Checking());
    EXPECT_TRUE(blocker->AnimationPanel->GetSceneObject().IsActiveSelf());

    Server.Reply = TimeReply();
    RunUntil([&] { return !blocker; });
    EXPECT_THAT(heard, testing::ElementsAre(true, true));
    EXPECT_FALSE(Connection().Blocker());
}

TEST_F(NoInternetConnectionBlockerTest, WithoutANetworkTheButtonsShowAndTheProbeWaitsForTheNetwork) {
    InternetReachability::SetNetworkReachable(false);
    const Handle<NoInternetConnectionBlocker> blocker = Connection().CheckInternetAndServerTime();
    RunFrames(2);
    EXPECT_TRUE(blocker->Buttons->IsActiveSelf());
    EXPECT_FALSE(blocker->Checking());
    // Offline, no probe is sent at all.
    EXPECT_TRUE(Server.Requests.empty());

    // The reply is set before the network returns, so the first probe already succeeds; the count
    // of one request depends on this order.
    Server.Reply = TimeReply();
    InternetReachability::SetNetworkReachable(true);
    RunUntil([&] { return !blocker; });
    EXPECT_EQ(Server.Requests.size(), 1u);
}

TEST_F(NoInternetConnectionBlockerTest, ClosedByThePlayerWhileOfflineItReportsFalse) {
    InternetReachability::SetNetworkReachable(false);
    std::vector<bool> heard;
    const Handle<NoInternetConnectionBlocker> blocker =
        Connection().CheckInternetAndServerTime([&](bool available) { heard.push_back(available); });
    RunFrames();
    blocker->Close();
    // The second call must not report again: a single false is expected.
    blocker->Close();
    EXPECT_THAT(heard, testing::ElementsAre(false));
}

}
}
