/*
 * Runs the client's login, saving, hub, league and clan calls against the real server program,
 * started for each test on a temporary folder. Calls are asynchronous: a callback fills an
 * optional, and RunUntil runs frames until it holds a value, so "no answer yet" stays distinct
 * from "failed". Tests first assert that the program has an address, then log in, since later
 * calls carry the token from that login. Paths under "admin/" set up states that would otherwise
 * need time or other players.
 */
#include "ServerClientTest.h"
#include "ServerProgram.h"
#include "core/services/TimeController.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/server_client/ClanMessages.h"
#include "meta/server_client/LeagueMessages.h"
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
    // Program is started first because its address is what the client is redirected to.
    RealServerTest() : Program(TemporaryFolder()) { ServerConnectionConfig::OverrideServerUrl(Program.Address()); }

    /// A player logged in on a device of its own, with a client that carries its token.
    struct Device {
        std::string PlayerId;
        Ref<ServerHttpRequests> Client;
    };

    // The token is set inside the callback, so the returned device can make authorised calls at
    // once. A failed login is reported as a test failure, yet the device is still returned, with
    // no player id.
    Device LogIn(const std::string& deviceId) {
        Device device{"", New<ServerHttpRequests>()};
        std::optional<bool> logged;
        device.Client->LoginByDevice(deviceId, [&](const AuthResponse* reply, bool success) {
            logged = success && reply;
            if (*logged) {
                device.PlayerId = reply->PlayerId;
                device.Client->SetAuthToken(reply->Token);
            }
        });
        RunUntil([&] { return logged.has_value(); });
        EXPECT_EQ(logged, true) << deviceId;
        return device;
    }

    /// A path of the server's own that answers this machine only.
    void Admin(const Device& device, const std::string& path, const std::string& body) {
        std::optional<bool> done;
        device.Client->Call(path, body, [&](bool success) { done = success; });
        RunUntil([&] { return done.has_value(); });
        EXPECT_EQ(done, true) << path;
    }

    // Asks for the player's group in a season, in league 2. Rewards of finished seasons come along
    // if they are later than mailedUntil. A failed call is turned into bucket -99, so the wait
    // still ends and the failure is told apart from a real answer.
    LeagueBucketResponse Bucket(const Device& device, int season, int mailedUntil) {
        std::optional<LeagueBucketResponse> answer;
        const LeagueBucketRequest request{"Cascade", 2, season, false, mailedUntil};
        device.Client->GetLeagueBucket(request, [&](const LeagueBucketResponse* reply, bool success) {
            answer = success && reply ? *reply : LeagueBucketResponse{.Bucket = -99};
        });
        RunUntil([&] { return answer.has_value(); });
        EXPECT_NE(answer->Bucket, -99) << "league/bucket failed";
        return *answer;
    }

    // A failed call gives an empty list, the same as a chat without messages, so callers should
    // check for a message they expect.
    std::vector<ClanMessage> Chat(const Device& device, const std::string& clanId) {
        std::optional<std::vector<ClanMessage>> messages;
        device.Client->GetClanChatMessages(clanId, device.PlayerId, [&](const ClanChatResponse* reply, bool success) {
            messages = success && reply ? reply->Messages : std::vector<ClanMessage>{};
        });
        RunUntil([&] { return messages.has_value(); });
        return *messages;
    }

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
    // The session in use must be the one written into the login token.
    EXPECT_EQ(SessionManager::Instance()->SessionId(), TokenService::GetSessionId(LoginAuth::Instance().JwtToken()));
    EXPECT_TRUE(TimeController::Instance().IsTrusted()) << "the reply's envelope gave the server's time";

    const Ref<ServerHttpRequests> client = New<ServerHttpRequests>();
    client->SetAuthToken(LoginAuth::Instance().JwtToken());
    std::optional<bool> saved;
    // The long run of one letter makes a body that is large and compresses well, for the
    // compressed path named in the check below.
    const std::string body = R"({"Version":0,"Data":")" + std::string(3000, 'x') + R"(","RequestId":7})";
    client->Call<VersionResponse>("save/save", body, [&](const VersionResponse*, bool success) { saved = success; },
                                  {.SaveServer = true});
    RunUntil([&] { return saved.has_value(); });
    EXPECT_EQ(saved, true) << "a compressed save is taken";

    const Ref<SignalRequests> signals = New<SignalRequests>();
    ASSERT_TRUE(signals->Connect(false, LoginAuth::Instance().JwtToken()));
    // The hub must have been told which player this connection belongs to before the friend's
    // invitation, or the push might find nobody to go to.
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
    // Links a social identity to the account. The second device later presents the same one as its
    // proof, so the two tokens in this test must match.
    client->LinkSocial({.ProviderType = AuthProviderType::Google, .Token = "emulated_Google_walker"},
                       [&](const LinkSocialResponse* reply, bool success) {
                           linked = success && reply && reply->Result == LinkSocialResult::NewLink;
                       });
    RunUntil([&] { return linked.has_value(); });
    ASSERT_EQ(linked, true);
    const Ref<SignalRequests> signals = New<SignalRequests>();
    // Attached before connecting, so the handler is already in place when the kick arrives.
    handler->SignalR = signals;
    ASSERT_TRUE(signals->Connect(false, LoginAuth::Instance().JwtToken()));
    RunUntil([&] { return WasLogged("SetPlayfabId sent successfully"); });

    // This client has no token. Lookup first presents the identity for "second-device", and
    // SwapDevice then claims the account for that same device id.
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
    // The kick ends the session on this side as well: the id is cleared and the hub connection is
    // down, not merely covered by a dialog.
    EXPECT_FALSE(SessionManager::Instance()->SessionId().has_value());
    EXPECT_FALSE(signals->IsConnected());
}

TEST_F(RealServerTest, AFinishedCascadeSeasonComesBackWithThePlayersPlaceUntilTheGameHasMailedIt) {
    ASSERT_FALSE(Program.Address().empty()) << "dustward-server did not start; build it first";
    // The server holds the cascade board to its own season clock: three years on, seasons 7 to 9 have all begun.
    Admin(LogIn("clock-keeper"), "admin/clock", R"({"Offset": 94608000})");
    // Logged in after the clock was moved, and apart from the player who moved it, so her seasons
    // start clean.
    const Device ann = LogIn("ann-device");
    const LeagueBucketResponse joined = Bucket(ann, 7, 1000);
    EXPECT_TRUE(joined.Rewards.empty()) << "nothing is finished yet";
    // A board is named by season and group: group 4 of season 7 would be "Cascade-7-4". The scores
    // below must go to the group she was placed in.
    const std::string board = "Cascade-7-" + std::to_string(joined.Bucket);
    Admin(ann, "admin/score", R"({"Board": ")" + board + R"(", "PlayerId": "rival_sly", "Score": 80})");
    Admin(ann, "admin/score", R"({"Board": ")" + board + R"(", "PlayerId": ")" + ann.PlayerId + R"(", "Score": 50})");

    // The next season's group: the last one is over, and its reward comes with the answer.
    const LeagueBucketResponse next = Bucket(ann, 8, 1000);
    ASSERT_EQ(next.Rewards.size(), 1u);
    const LeagueBucketResponse::Reward& reward = next.Rewards.front();
    EXPECT_EQ(reward.Season, 7);
    // Places count from zero: the rival's 80 beats her 50, so he is at index 0 and she at 1,
    // matching the board order checked below.
    EXPECT_EQ(reward.Place, 1);
    EXPECT_EQ(reward.League, 2);
    // The reward is later than the 1000 passed as already mailed, which is why it was sent.
    EXPECT_GT(reward.Timestamp, 1000);
    ASSERT_EQ(reward.Board.size(), 2u);
    EXPECT_EQ(reward.Board[0].Id, "rival_sly");
    EXPECT_EQ(reward.Board[1].Id, ann.PlayerId);
    EXPECT_EQ(reward.Board[1].Score, 50);

    // An answer that was lost is answered again; once mailed, the reward is not.
    EXPECT_EQ(Bucket(ann, 8, 1000).Rewards.size(), 1u);
    // Passing the reward's own timestamp marks it as mailed; the limit is inclusive, so an equal
    // time is not sent again.
    EXPECT_TRUE(Bucket(ann, 8, reward.Timestamp).Rewards.empty());
    EXPECT_TRUE(Bucket(ann, 9, reward.Timestamp).Rewards.empty()) << "season 8 had no score of hers";
}

TEST_F(RealServerTest, AClanmatesSeasonPassPurchaseWritesThePassLineInTheClanChatOnce) {
    ASSERT_FALSE(Program.Address().empty()) << "dustward-server did not start; build it first";
    const Device ann = LogIn("ann-device");
    const Device bob = LogIn("bob-device");
    std::optional<std::string> clanId;
    // Sets up the clan with leader and member in one step, without invitations or joining. Only
    // the id is needed from the reply.
    ann.Client->Call<ClanInfo>(
        "admin/clan",
        std::string(R"({"Name": "Dust Wolves", "Open": true, "Leader": ")" + ann.PlayerId + R"(", "Members": [")" +
                    bob.PlayerId + R"("]})"),
        [&](const ClanInfo* reply, bool success) { clanId = success && reply ? reply->Id : ""; });
    RunUntil([&] { return clanId.has_value(); });
    ASSERT_FALSE(clanId->empty());

    // Reports purchases in Bob's name and waits for the answer, so the three reports reach the
    // server one after the other.
    const auto report = [&](const std::string& purchases) {
        std::optional<bool> done;
        bob.Client->Call("clans/purchases",
                         std::string(R"({"Id": ")" + *clanId + R"(", "PlayerId": ")" + bob.PlayerId +
                                     R"(", "Purchases": )" + purchases + "}"),
                         [&](bool success) { done = success; });
        RunUntil([&] { return done.has_value(); });
        EXPECT_EQ(done, true);
    };
    const std::string pass = R"([{"Product": "BattlePass", "Id": "order-1", "Timestamp": 0, "Tier": 10}])";
    report(pass);
    // The same order id again, as when a client repeats a report whose answer was lost; it must
    // succeed without adding a second line.
    report(pass);
    report(R"([{"Product": "GemsMedium", "Id": "order-2", "Timestamp": 0, "Tier": 5}])");

    std::vector<ClanMessage> lines;
    // Read through Ann's client, so the line is seen by a clanmate and not just by the buyer.
    // Other kinds of message may be in the chat, hence the filter by type.
    for (const ClanMessage& message : Chat(ann, *clanId)) {
        if (message.Type == ClanMessageType::Pass) {
            lines.push_back(message);
        }
    }
    ASSERT_EQ(lines.size(), 1u) << "one line for the pass, none for the gems, none for the report sent again";
    EXPECT_EQ(lines[0].Sender, bob.PlayerId);
    EXPECT_EQ(lines[0].Gift, "BattlePass");
}

}
}
