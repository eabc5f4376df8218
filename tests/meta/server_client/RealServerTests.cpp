#include "ServerClientTest.h"
#include "ServerProgram.h"
#include "core/services/TimeController.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/server_client/LoginAuth.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/SessionHandler.h"
#include "meta/server_client/SessionManager.h"
#include "meta/server_client/SignalRequests.h"
#include "meta/server_client/TokenService.h"
#include "meta/server_client/VersionResponse.h"
#include "presentation/localisation/Localization.h"

#include <gmock/gmock.h>

namespace game {
namespace {

/// The client against the game's own server program, as the game meets it.
class RealServerTest : public ServerClientTest {
protected:
    RealServerTest() : Program(TemporaryFolder()) { ServerConnectionConfig::OverrideServerUrl(Program.Address()); }

    ServerProgram Program;
};

TEST_F(RealServerTest, TheDeviceLogsInSavesAndHearsAFriendRequestOverTheHub) {
    ASSERT_FALSE(Program.Address().empty()) << "dustward-server did not start; build it first";
    std::optional<bool> logged;
    LoginAuth::Instance().Login([&](bool success) { logged = success; });
    RunUntil([&] { return logged.has_value(); });
    ASSERT_EQ(logged, true);
    const std::string playerId = IGetCurrentPlayer::PlayfabId();
    EXPECT_NE(playerId, IGetCurrentPlayer::LocalId);
    EXPECT_EQ(SessionManager::Instance()->SessionId(), TokenService::GetSessionId(LoginAuth::Instance().JwtToken()));
    EXPECT_TRUE(TimeController::Instance().IsTrusted()) << "the reply's envelope gave the server's time";

    const Ref<ServerHttpRequests> client = New<ServerHttpRequests>();
    client->SetAuthToken(LoginAuth::Instance().JwtToken());
    std::optional<bool> saved;
    const std::string body = R"({"Version":0,"Data":")" + std::string(3000, 'x') + R"(","RequestId":7})";
    client->Call<VersionResponse>("save/save", body, [&](const VersionResponse*, bool success) { saved = success; },
                                  {.SaveServer = true});
    RunUntil([&] { return saved.has_value(); });
    EXPECT_EQ(saved, true) << "a compressed save is taken";

    const Ref<SignalRequests> signals = New<SignalRequests>();
    ASSERT_TRUE(signals->Connect(false, LoginAuth::Instance().JwtToken()));
    RunUntil([&] { return WasLogged("SetPlayfabId sent successfully"); });

    const Ref<ServerHttpRequests> friendClient = New<ServerHttpRequests>();
    std::optional<std::string> friendToken;
    friendClient->LoginByDevice("another-device", [&](const AuthResponse* reply, bool success) {
        friendToken = success && reply ? reply->Token : "";
    });
    RunUntil([&] { return friendToken.has_value(); });
    ASSERT_FALSE(friendToken->empty());
    friendClient->SetAuthToken(*friendToken);
    std::optional<bool> invited;
    friendClient->InviteFriend(playerId, [&](bool success) { invited = success; }, true);
    // The hub's push may come before the request's own reply: wait for both.
    RunUntil([&] { return invited.has_value() && WasLogged("HubConnection OnRefreshFriends"); });
    EXPECT_EQ(invited, true);
    EXPECT_TRUE(WasLogged("HubConnection OnRefreshFriends"));
    signals->Close();
}

TEST_F(RealServerTest, AnotherDeviceThatTakesTheAccountOverEndsThisSessionWithTheKickedDialog) {
    ASSERT_FALSE(Program.Address().empty()) << "dustward-server did not start; build it first";
    Localization::LoadAtOnce();
    const Ref<SessionHandler> handler = New<SessionHandler>(LoginAuth::Instance());
    std::optional<bool> logged;
    LoginAuth::Instance().Login([&](bool success) { logged = success; });
    RunUntil([&] { return logged.has_value(); });
    ASSERT_EQ(logged, true);
    const std::string playerId = IGetCurrentPlayer::PlayfabId();
    const Ref<ServerHttpRequests> client = New<ServerHttpRequests>();
    client->SetAuthToken(LoginAuth::Instance().JwtToken());
    std::optional<bool> linked;
    client->LinkSocial({.ProviderType = AuthProviderType::Google, .Token = "emulated_Google_walker"},
                       [&](const LinkSocialResponse* reply, bool success) {
                           linked = success && reply && reply->Result == LinkSocialResult::NewLink;
                       });
    RunUntil([&] { return linked.has_value(); });
    ASSERT_EQ(linked, true);
    const Ref<SignalRequests> signals = New<SignalRequests>();
    handler->SignalR = signals;
    ASSERT_TRUE(signals->Connect(false, LoginAuth::Instance().JwtToken()));
    RunUntil([&] { return WasLogged("SetPlayfabId sent successfully"); });

    const Ref<ServerHttpRequests> other = New<ServerHttpRequests>();
    std::optional<bool> proved;
    other->Lookup<EmptyResponse>(
        std::string(R"({"DeviceId":"second-device","Socials":[{"ProviderType":1,"Token":"emulated_Google_walker"}]})"),
        [&](const EmptyResponse*, bool success) { proved = success; });
    RunUntil([&] { return proved.has_value(); });
    ASSERT_EQ(proved, true);
    std::optional<std::string> takenOver;
    other->SwapDevice(
        std::string(R"({"DeviceId":"second-device","PlayerId":")" + playerId + R"("})"),
        [&](const AuthResponse* reply, bool success) { takenOver = success && reply ? reply->PlayerId : ""; });
    // The kick may arrive over the hub before the other device's reply does.
    RunUntil([&] { return handler->IsDialogShown() && takenOver.has_value(); });
    EXPECT_EQ(takenOver, playerId);
    EXPECT_TRUE(handler->IsDialogShown());
    EXPECT_TRUE(WasLogged("[SessionHandler] Session kicked via SignalR"));
    EXPECT_FALSE(SessionManager::Instance()->SessionId().has_value());
    EXPECT_FALSE(signals->IsConnected());
}

}
}
