#include "core/services/TimeController.h"
#include "engine/ui/Image.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/server_client/NoInternetConnectionBlocker.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "platform/network/InternetReachability.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"
#include "support/LoopbackListener.h"

#include <gmock/gmock.h>

#include <chrono>

namespace game {
namespace {

class NoInternetConnectionBlockerTest : public EngineTest {
protected:
    NoInternetConnectionBlockerTest() {
        AddContent("configs/GameConfig.json",
                   R"({ "$type": "GameConfig", "InitPlayer": "InitPlayer", "Battle": "Tests/Battle/Config" })");
        Localization::LoadAtOnce();
        ServerConnectionConfig::OverrideServerUrl(Server.Address());
        IGetCurrentPlayer::SetPlayfabId("p1");
        IGetCurrentPlayer::SetProfile(New<PlayerProfile>("p1", New<ProfileModel>(), ProfileConfigs{}));
        Server.Reply = "";
    }

    ServerConnection& Connection() { return IGetCurrentPlayer::Profile()->Server(); }

    template <class Condition>
    void RunUntil(Condition done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            RunFrames();
            Server.Poll();
        }
    }

    static std::string TimeReply() {
        return "HTTP/1.1 200 OK\r\nX-Env-T: 1800000000\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
    }

    engine::LoopbackListener Server;
};

TEST_F(NoInternetConnectionBlockerTest, WithInternetAndTrustedTimeNoBlockerShowsAndTheCallbackHearsTrue) {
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
    EXPECT_TRUE(Server.Requests.empty());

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
    blocker->Close();
    EXPECT_THAT(heard, testing::ElementsAre(false));
}

}
}
