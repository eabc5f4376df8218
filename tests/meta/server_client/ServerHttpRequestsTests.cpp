/*
 * Runs a real HTTP client against a listener on loopback and checks both sides of every exchange:
 * the bytes the listener received and what the callback, log, analytics or session state show
 * afterwards. A test sets the listener's reply first, makes the call, then runs frames until the
 * callback has stored a result, because nothing is answered inside the call itself. Failure paths
 * that need a lost connection use a second client aimed at a port that does not answer. The
 * listener's list of requests grows through a test, so counts are totals unless the test clears
 * it.
 */
#include "ServerClientTest.h"
#include "engine/net/UnansweredPort.h"
#include "engine/storage/Base64.h"
#include "engine/storage/Gzip.h"
#include "engine/storage/Preferences.h"
#include "meta/analytics_fixture/RecordedAnalytics.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/server_client/LoginAuth.h"
#include "meta/server_client/MaintenanceHandler.h"
#include "meta/server_client/SafeUrl.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/SessionManager.h"
#include "meta/server_client/VersionResponse.h"
#include "platform/network/InternetReachability.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/SystemMessageUI.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A token whose payload names the session and the player; its signature is not checked by the client.
std::string TokenWithSession(const std::string& sessionId, const std::string& playerId = "p1") {
    // For session s1 the payload is {"sid":"s1","nameid":"p1"} before encoding.
    std::string payload = engine::Base64::Encode(R"({"sid":")" + sessionId + R"(","nameid":")" + playerId + "\"}");
    // Token segments use the URL-safe Base64 alphabet without padding, so the two differing
    // characters are swapped and the trailing equals signs dropped. The payload must also stay
    // free of dots, since they separate the three segments.
    std::ranges::replace(payload, '+', '-');
    std::ranges::replace(payload, '/', '_');
    std::erase(payload, '=');
    return "eyJhbGciOiJIUzI1NiJ9." + payload + ".signature";
}

void LoginAuthForTest() {
    LoginAuth::Instance().Session().Init(LoginAuth::Instance());
}

class ServerHttpRequestsTest : public ServerClientTest {
protected:
    // Base constructors run first, so the listener's address is already set as the server URL when
    // the client is created.
    ServerHttpRequestsTest() { Client = New<ServerHttpRequests>(); }

    /// One version check, with its success flag.
    std::optional<bool> CallVersion(const CallOptions& options = {}) {
        // Stays empty if no callback comes before RunUntil gives up. An empty optional equals
        // neither true nor false, so a lost callback fails the caller's comparison instead of
        // passing for a failure.
        std::optional<bool> outcome;
        Client->Call<VersionResponse>(
            "settings/version", std::string("{}"), [&](const VersionResponse*, bool success) { outcome = success; },
            options);
        RunUntil([&] { return outcome.has_value(); });
        return outcome;
    }

    Ref<ServerHttpRequests> Client;
};

// No profile is bound to the client here, which is why the head carries the player id Local and
// level -1.
TEST_F(ServerHttpRequestsTest, PostsTheBodyWithTheClientHeadersAndParsesTheReply) {
    Server.Reply = Ok(R"({"Token":"t","PlayerId":"p1","RelinkFromPlayerId":""})");
    Client->SetAuthToken("abc.def.ghi");
    const AuthResponse* seen = nullptr;
    std::string playerId;
    Client->LoginByDevice("device-1", [&](const AuthResponse* reply, bool success) {
        seen = reply;
        // A failure also stores some text, because the loop below waits for a non-empty string and
        // would otherwise run its full 20 seconds. The id is copied inside the callback, while the
        // reply pointer is only compared with null later.
        playerId = success && reply ? reply->PlayerId : "failed";
    });
    RunUntil([&] { return !playerId.empty(); });
    ASSERT_EQ(Server.Requests.size(), 1u);
    const auto& request = Server.Requests[0];
    EXPECT_THAT(request.Head, HasSubstr("POST /auth/device "));
    EXPECT_THAT(request.Head, HasSubstr("Authorization: Bearer abc.def.ghi"));
    EXPECT_THAT(request.Head, HasSubstr("playfabId: Local"));
    EXPECT_THAT(request.Head, HasSubstr("level: -1"));
    // Including the line end pins the whole value: "build: 1" alone would also match build 10.
    EXPECT_THAT(request.Head, HasSubstr("platform: GooglePlay\r\n"));
    EXPECT_THAT(request.Head, HasSubstr("build: 1\r\n"));
    EXPECT_THAT(request.Head, HasSubstr("Content-Type: application/json"));
    EXPECT_EQ(request.Body, R"({"DeviceId":"device-1"})");
    EXPECT_EQ(playerId, "p1");
    EXPECT_NE(seen, nullptr);
    EXPECT_FALSE(Client->LastError().has_value());
}

// Each of these replies has status 200, so the failure comes from the body alone.
TEST_F(ServerHttpRequestsTest, EmptyNullAndBrokenRepliesAreFailures) {
    const struct {
        std::string Body;
        std::string Error;
    } cases[] = {{"", "Empty response"}, {"null", "Deserialization returned null"}, {"{oops", ""}};
    for (const auto& entry : cases) {
        Server.Reply = Ok(entry.Body);
        EXPECT_EQ(CallVersion(), false) << entry.Body;
        ASSERT_TRUE(Client->LastError().has_value());
        // An entry that gives no exact text is still required to leave an error, and that error
        // must keep within the length limit.
        if (!entry.Error.empty()) {
            EXPECT_EQ(*Client->LastError(), entry.Error);
        }
        EXPECT_LE(Client->LastError()->size(), ServerHttpRequests::MaxErrorLength);
    }
    TakeError("");
}

// Requests are matched by their full body and not by the cache key alone. If the key decided, the
// third call would get the answer to another body and only one request would reach the listener.
TEST_F(ServerHttpRequestsTest, IdenticalRequestsInFlightShareOneExchangeAndDifferentBodiesDoNot) {
    Server.Reply = Ok("{}");
    // Two long bodies whose 32-bit hashes, and so whose cache keys, are equal.
    const std::string body = "\"" + std::string(250, 'a') + "592fc\"";
    const std::string collision = "\"" + std::string(250, 'a') + "9b280\"";
    // Guards the test's own premise: if the key calculation changes, these two bodies may stop
    // colliding, and the rest would pass without proving anything.
    ASSERT_EQ(ServerHttpRequests::GetCacheKey("friends/find", body),
              ServerHttpRequests::GetCacheKey("friends/find", collision));
    std::vector<std::string> order;
    auto call = [&](const std::string& sent, const std::string& name) {
        // The name is captured by value because the callback runs after this lambda has returned,
        // while the list outlives the wait.
        Client->Call<EmptyResponse>("friends/find", sent, [&order, name](const EmptyResponse*, bool success) {
            order.push_back(name + (success ? "+" : "-"));
        });
    };
    // All three calls are made before a frame runs, so the second finds the first still in flight
    // and joins it.
    call(body, "first");
    call(body, "second");
    call(collision, "other");
    RunUntil([&] { return order.size() == 3; });
    ASSERT_EQ(Server.Requests.size(), 2u);
    EXPECT_THAT(order, testing::UnorderedElementsAre("first+", "second+", "other+"));
    // The two exchanges may finish in either order, but callbacks sharing one exchange run in the
    // order of their calls.
    EXPECT_LT(std::ranges::find(order, "first+"), std::ranges::find(order, "second+"));
    std::vector<std::string> bodies = {Server.Requests[0].Body, Server.Requests[1].Body};
    EXPECT_THAT(bodies, testing::UnorderedElementsAre(body, collision));
}

// The first two cases sit on either side of the limit: 512 bytes are compressed, 511 are not. The
// third is far larger but goes to another path, so size alone does not decide.
TEST_F(ServerHttpRequestsTest, SaveBodiesAreCompressedFromTheirThresholdOnly) {
    Server.Reply = Ok("{}");
    const struct {
        std::string Path;
        std::size_t Size;
        bool Compressed;
    } cases[] = {{"save/save", 512, true}, {"save/save", 511, false}, {"friends/find", 4000, false}};
    for (const auto& entry : cases) {
        Server.Requests.clear();
        // The two quotes count towards the size: 510 letters and 2 quotes make 512 bytes.
        const std::string body = "\"" + std::string(entry.Size - 2, 'x') + "\"";
        bool done = false;
        Client->Call<EmptyResponse>(entry.Path, body, [&](const EmptyResponse*, bool) { done = true; });
        RunUntil([&] { return done; });
        ASSERT_EQ(Server.Requests.size(), 1u);
        const auto& received = Server.Requests[0];
        EXPECT_EQ(received.Head.find("Content-Encoding: gzip") != std::string::npos, entry.Compressed) << entry.Size;
        // A body that cannot be decompressed becomes an empty string, so the comparison below
        // fails rather than reading a missing value.
        const std::string sent =
            entry.Compressed ? engine::Gzip::Decompress(received.Body, 1 << 20).value_or("") : received.Body;
        EXPECT_EQ(sent, body);
    }
}

// The same policy is used for both halves. A 404 is a complete answer, so it ends the call after
// one request even though two retries are allowed.
TEST_F(ServerHttpRequestsTest, ADroppedConnectionIsResentByThePolicyButAServerErrorIsNot) {
    Server.Reply = Status(404);
    const HttpRetry policy{
        .Retries = 2, .RetriesTimeLimit = 20, .On = RetryOn::ConnectionDrop, .DelayStepSeconds = 0.01f};
    EXPECT_EQ(CallVersion({.Retry = policy}), false);
    EXPECT_EQ(Server.Requests.size(), 1u);

    // Nothing answers on this port, so each attempt ends as a dropped connection. Two retries
    // after the first attempt give the three attempts named in the log, and the 0.01 s delay step
    // keeps the test short.
    const Ref<ServerHttpRequests> nowhere = New<ServerHttpRequests>(engine::UnansweredPort::OfThisProcess().Url(), "");
    std::optional<bool> outcome;
    nowhere->Call<VersionResponse>("settings/version", std::string("{}"),
                                   [&](const VersionResponse*, bool success) { outcome = success; },
                                   {.Timeout = 5, .Retry = policy});
    RunUntil([&] { return outcome.has_value(); });
    EXPECT_EQ(outcome, false);
    EXPECT_TRUE(WasLogged("settings/version retry 1/2"));
    EXPECT_TRUE(WasLogged("settings/version retry 2/2"));
    EXPECT_TRUE(WasLogged("failed after 3 attempts"));
    TakeError("WWW Error");
}

TEST_F(ServerHttpRequestsTest, AFailureIsReportedWithItsOutcomeKindAndNotTheServersReply) {
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    // Written out by hand because Status() sends no body, and this test needs 14 bytes of
    // recognisable text to look for in the report.
    Server.Reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 14\r\nConnection: close\r\n\r\nno such path 1";
    EXPECT_EQ(CallVersion(), false);
    TakeError("WWW Error");

    const std::vector<engine::Json> sent = analytics->Sent("ServerError");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["Code"].AsInteger(), 404);
    EXPECT_EQ(sent[0]["Result"].AsText(), "ProtocolError");
    EXPECT_THAT(sent[0]["Url"].AsText(), HasSubstr("/settings/version"));
    // Searches the whole event, so the server's text would be found in whichever field it turned
    // up.
    EXPECT_THAT(sent[0].Dump(), Not(HasSubstr("no such path")));
}

// The policy retries time-outs only, and the call sets a time-out of 0. The logged retry therefore
// shows that the dropped connection was classed as a time-out.
TEST_F(ServerHttpRequestsTest, WithoutATimeOutADroppedConnectionCountsAsATimeOut) {
    const Ref<ServerHttpRequests> nowhere = New<ServerHttpRequests>(engine::UnansweredPort::OfThisProcess().Url(), "");
    std::optional<bool> outcome;
    const HttpRetry policy{.Retries = 1, .On = RetryOn::Timeout, .DelayStepSeconds = 0.01f};
    nowhere->Call<VersionResponse>("settings/version", std::string("{}"),
                                   [&](const VersionResponse*, bool success) { outcome = success; },
                                   {.Timeout = 0, .Retry = policy});
    RunUntil([&] { return outcome.has_value(); });
    EXPECT_TRUE(WasLogged("settings/version retry 1/1"));
}

TEST_F(ServerHttpRequestsTest, QuittingSilencesRequestsInFlightAndFailsThoseWaitingToBeResent) {
    Server.Reply = "";
    // A counter and not a flag, since it covers two calls: the one in flight when the game quits
    // and the one made afterwards.
    int silentCalls = 0;
    Client->Call<VersionResponse>("settings/version", std::string("{}"),
                                  [&](const VersionResponse*, bool) { ++silentCalls; });
    const Ref<ServerHttpRequests> nowhere = New<ServerHttpRequests>(engine::UnansweredPort::OfThisProcess().Url(), "");
    std::optional<bool> resent;
    // The delay step of a full second leaves a gap between the logged retry and the resend, and
    // the quit has to fall inside that gap.
    nowhere->Call<VersionResponse>(
        "settings/version", std::string("{}"), [&](const VersionResponse*, bool success) { resent = success; },
        {.Timeout = 5, .Retry = HttpRetry{.Retries = 1, .On = RetryOn::ConnectionDrop, .DelayStepSeconds = 1.0f}});
    RunUntil([&] { return WasLogged("retry 1/1"); });
    // A static call, so it reaches both clients. Running two seconds afterwards outlasts the
    // delay, so a resend that had survived would have shown itself.
    ServerHttpRequests::OnApplicationQuit();
    RunSeconds(2);
    EXPECT_EQ(silentCalls, 0);
    // The waiting request does get its callback, with false, unlike the one that was in flight.
    EXPECT_EQ(resent, false);
    Client->Call<VersionResponse>("settings/version", std::string("{}"),
                                  [&](const VersionResponse*, bool) { ++silentCalls; });
    RunSeconds(1);
    EXPECT_EQ(silentCalls, 0);
}

TEST_F(ServerHttpRequestsTest, ACachedPathIsAnsweredFromMemoryWhileFreshAndOfflineEvenWhenOld) {
    AddContent("configs/ServerConnectionConfig.json", R"({ "$type": "ServerConnectionConfig",
        "Servers": [ { "Name": "Production", "MainUrl": "http://127.0.0.1:1", "SaveUrl": "http://127.0.0.1:1" } ],
        "CurrentServer": "Production",
        "CacheServerResponses": [
            { "Path": "leaderboard/get", "CacheTime": 60, "UseOffline": true,
              "OfflineRequest": "{\"Id\":\"Maze\"}", "OfflineResonse": "{\"EndTimestamp\":5}" } ] })");
    // The added config names servers on port 1, so the listener's address has to be set again
    // after it.
    ServerConnectionConfig::OverrideServerUrl(Server.Address());
    Server.Reply = Ok(R"({"EndTimestamp":9})");
    // Returns the reply's number, -1 for a callback without a reply, or -2 when no callback came,
    // so the three cases cannot be confused.
    auto ask = [&](const std::string& body) {
        std::optional<int> end;
        Client->Call<LeaderboardResponse>("leaderboard/get", body, [&](const LeaderboardResponse* reply, bool) {
            end = reply ? reply->EndTimestamp : -1;
        });
        RunUntil([&] { return end.has_value(); });
        return end.value_or(-2);
    };
    EXPECT_EQ(ask(R"({"Id":"Cascade"})"), 9);
    EXPECT_EQ(ask(R"({"Id":"Cascade"})"), 9);
    EXPECT_EQ(Server.Requests.size(), 1u);
    // One second past the CacheTime of 60, so the stored reply is stale and the next question goes
    // to the server.
    RunSeconds(61);
    EXPECT_EQ(ask(R"({"Id":"Cascade"})"), 9);
    EXPECT_EQ(Server.Requests.size(), 2u);

    InternetReachability::SetNetworkReachable(false);
    // Ages the second reply past 60 seconds too, so the next answer can only come from the rule
    // for offline use.
    RunSeconds(61);
    EXPECT_EQ(ask(R"({"Id":"Cascade"})"), 9) << "an old reply serves while offline";
    EXPECT_EQ(ask(R"({"Id":"Maze"})"), 5) << "the configured offline reply";
    // This body has neither a stored reply nor a configured one, so the call ends without a reply,
    // and the request count stays at 2.
    EXPECT_EQ(ask(R"({"Id":"Survival"})"), -1);
    EXPECT_EQ(Server.Requests.size(), 2u);
}

TEST_F(ServerHttpRequestsTest, AStoredReplyAnswersOnlyTheBodyItWasFetchedFor) {
    AddContent("configs/ServerConnectionConfig.json", R"({ "$type": "ServerConnectionConfig",
        "Servers": [ { "Name": "Production", "MainUrl": "http://127.0.0.1:1", "SaveUrl": "http://127.0.0.1:1" } ],
        "CurrentServer": "Production",
        "CacheServerResponses": [ { "Path": "leaderboard/get", "CacheTime": 60 } ] })");
    ServerConnectionConfig::OverrideServerUrl(Server.Address());
    // Two long bodies whose cache keys are equal.
    const std::string body = "\"" + std::string(250, 'a') + "592fc\"";
    const std::string collision = "\"" + std::string(250, 'a') + "9b280\"";
    // Gives the listener a different reply for each question, so the number returned tells which
    // exchange answered. Both questions fall within the cache time, so expiry cannot explain the
    // second request.
    auto ask = [&](const std::string& sent, const std::string& reply) {
        Server.Reply = Ok(reply);
        std::optional<int> end;
        Client->Call<LeaderboardResponse>("leaderboard/get", sent, [&](const LeaderboardResponse* answer, bool) {
            end = answer ? answer->EndTimestamp : -1;
        });
        RunUntil([&] { return end.has_value(); });
        return end.value_or(-2);
    };
    EXPECT_EQ(ask(body, R"({"EndTimestamp":1})"), 1);
    EXPECT_EQ(ask(collision, R"({"EndTimestamp":2})"), 2) << "another request with the same key reaches the server";
    EXPECT_EQ(Server.Requests.size(), 2u);
}

TEST_F(ServerHttpRequestsTest, AProfileClientSendsNothingForALocalPlayerOrOfflineAndItsCampaignLevelOtherwise) {
    AddContent("configs/GameConfig.json",
               R"({ "$type": "GameConfig", "InitPlayer": "InitPlayer", "Battle": "Tests/Battle/Config" })");
    const Ref<PlayerProfile> local = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{});
    Client->Init(*local);
    EXPECT_EQ(CallVersion(), false);
    EXPECT_EQ(Client->LastError(), "Requests blocked");

    const Ref<PlayerProfile> player = New<PlayerProfile>("p1", New<ProfileModel>(), ProfileConfigs{});
    Client->Init(*player);
    EXPECT_EQ(CallVersion(), false);
    // The list was not cleared after the local player's call, so a count of one also proves that
    // call sent nothing.
    ASSERT_EQ(Server.Requests.size(), 1u);
    EXPECT_THAT(Server.Requests[0].Head, HasSubstr("level: 1\r\n")) << "the bound profile's campaign level";
    EXPECT_THAT(Server.Requests[0].Head, HasSubstr("playfabId: p1\r\n"));
    TakeError("WWW Error");

    Server.Requests.clear();
    InternetReachability::SetNetworkReachable(false);
    EXPECT_EQ(CallVersion(), false);
    EXPECT_EQ(Client->LastError(), "No Connection");
    EXPECT_TRUE(Server.Requests.empty());
}

TEST(SafeUrlTest, HttpsAnywhereAndHttpOnThisMachineOnly) {
    const struct {
        const char* Url;
        bool Allowed;
    } cases[] = {
        {"https://play.example.com/api", true},
        {"http://127.0.0.1:5171", true},
        {"http://localhost:80/x", true},
        {"http://[::1]:5171", true},
        {"http://example.com", false},
        {"http://127.0.0.1.example.com", false},
        {"http://user@127.0.0.1", true},
        {"http://127.0.0.1@example.com", false},
        {"https://example.com/\r\nX: 1", false},
        {"file:///etc/passwd", false},
        {"ftp://127.0.0.1", false},
        {"", false},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(SafeUrl::IsAllowed(entry.Url), entry.Allowed) << entry.Url;
    }
}

TEST_F(ServerHttpRequestsTest, OnlyHttpsAndLoopbackHttpAreSentTo) {
    const Ref<ServerHttpRequests> outside = New<ServerHttpRequests>("http://example.com", "");
    std::optional<bool> outcome;
    outside->Call<VersionResponse>("settings/version", std::string("{}"),
                                   [&](const VersionResponse*, bool success) { outcome = success; });
    // A refused address still gets its callback, with false, so a caller is not left waiting.
    RunUntil([&] { return outcome.has_value(); });
    EXPECT_EQ(outcome, false);
}

// The steps build on each other. The first reply disables two features, the second lacks X-Env-T
// and so leaves that list alone, and the third has X-Env-T but no X-Env-D, which empties the list.
TEST_F(ServerHttpRequestsTest, TheEnvelopeOfAReplyReachesMaintenanceAndTheDisabledFeatures) {
    Server.Reply = Ok("{}", "X-Env-T: 1800000000\r\nX-Env-D: Clans,Pvp\r\n");
    EXPECT_EQ(CallVersion(), true);
    EXPECT_TRUE(MaintenanceHandler::IsFeatureDisabled("Pvp"));
    EXPECT_FALSE(MaintenanceHandler::IsFeatureDisabled("Mail"));

    Server.Reply = Ok("{}", "X-Env-D: Mail\r\n");
    EXPECT_EQ(CallVersion(), true);
    EXPECT_TRUE(MaintenanceHandler::IsFeatureDisabled("Pvp")) << "no X-Env-T, nothing is read";

    Server.Reply = Ok("{}", "X-Env-T: 1800000000\r\n");
    EXPECT_EQ(CallVersion(), true);
    EXPECT_TRUE(MaintenanceHandler::GetDisabledFeatures().empty());
}

TEST_F(ServerHttpRequestsTest, AHigherRequiredVersionHoldsTheGameUnderOneUpdateBox) {
    Localization::LoadAtOnce();
    Server.Reply = Ok("{}", "X-Env-T: 1800000000\r\nX-Env-C: 99.0.0\r\n");
    EXPECT_EQ(CallVersion(), true);
    MaintenanceHandler& maintenance = MaintenanceHandler::Instance();
    EXPECT_TRUE(maintenance.UnderMaintenance());
    const Handle<SystemMessageUI> box = maintenance.ActiveMessage();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->GetTransform().Find("Window/Body/Emblem")) << "the update box's own template";

    // The listener still sends the same headers, so this repeats the required version while the
    // first box is open.
    EXPECT_EQ(CallVersion(), true);
    EXPECT_EQ(maintenance.ActiveMessage(), box) << "the same state shows no second box";
    EXPECT_EQ(engine::Preferences::GetString(MaintenanceHandler::RequiredClientVersionKey), "99.0.0");
}

TEST_F(ServerHttpRequestsTest, AnUnauthorizedReplyOfTheCurrentSessionReportsItInvalid) {
    LoginAuthForTest();
    SessionManager& session = *SessionManager::Instance();
    // The current session is s2. The client's token says which session a 401 belongs to, so the
    // token for s1 is tried first, while the list of reports must still be empty.
    session.SetSession({"s2", {}});
    std::vector<SessionInvalidSource> reports;
    session.OnSessionInvalid.Add([&](bool, SessionInvalidSource source) { reports.push_back(source); });
    Server.Reply = Status(401);

    Client->SetAuthToken(TokenWithSession("s1"));
    EXPECT_EQ(CallVersion(), false);
    EXPECT_TRUE(reports.empty()) << "a reply to the older session changes nothing";
    EXPECT_TRUE(WasLogged("401 ignored"));

    Client->SetAuthToken(TokenWithSession("s2"));
    EXPECT_EQ(CallVersion(), false);
    // Exactly one report over both calls, which also rules out a late one for s1.
    EXPECT_THAT(reports, testing::ElementsAre(SessionInvalidSource::Http401));
    TakeError("WWW Error");
}

TEST_F(ServerHttpRequestsTest, AFriendRequestSentWithoutACallbackIsAnsweredQuietly) {
    Server.Reply = Ok(R"({"Result":0})");
    // The empty braces pass an empty std::function, and invoking one throws bad_function_call, the
    // text searched for in the log.
    Client->InviteFriend("p2", {}, true);
    Client->AcceptFriend("p2", {});
    // Without callbacks the arrival of the requests is all there is to wait for. Their replies are
    // handled later, so the test runs half a second more before it reads the log.
    RunUntil([&] { return Server.Requests.size() == 2; });
    RunSeconds(0.5f);
    ASSERT_EQ(Server.Requests.size(), 2u);
    EXPECT_THAT(Server.Requests[0].Head, HasSubstr("POST /friends/invite "));
    EXPECT_FALSE(WasLogged("bad_function_call"));
}

}
}
