/*
 * Checks how session tokens are read and what happens when a session is lost. The first tests hand
 * made-up tokens straight to TokenService and SessionManager. The others put a SessionHandler on
 * the shared LoginAuth, report the session as invalid or log in against a fake server, and then
 * look at the dialog, the log and the analytics events. Tokens go in through the session or the
 * credential store, and several checks make sure they do not come out again in logs or events.
 */
#include "ServerClientTest.h"
#include "engine/storage/Base64.h"
#include "meta/analytics_fixture/RecordedAnalytics.h"
#include "meta/server_client/CurrentPlayerId.h"
#include "meta/server_client/LoginAuth.h"
#include "meta/server_client/SessionHandler.h"
#include "meta/server_client/SessionManager.h"
#include "meta/server_client/TokenService.h"
#include "platform/credentials/CredentialStore.h"
#include "platform/network/InternetReachability.h"
#include "presentation/localisation/Localization.h"

#include <gmock/gmock.h>

namespace game {
namespace {

/// A token with this payload; the client never checks the signature.
std::string TokenWithPayload(const std::string& json) {
    // Tokens use the URL-safe Base64 alphabet without padding, so plain Base64 is converted: '+'
    // becomes '-', '/' becomes '_' and the '=' at the end goes.
    std::string payload = engine::Base64::Encode(json);
    std::ranges::replace(payload, '+', '-');
    std::ranges::replace(payload, '/', '_');
    std::erase(payload, '=');
    return "eyJhbGciOiJIUzI1NiJ9." + payload + ".signature";
}

using SessionTest = EngineTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(SessionTest, TheTokenNamesItsSessionAndItsPlayer) {
    // The long claim name takes precedence over "nameid", but an empty long claim falls back to
    // the short one. A numeric "sid" is read as the text "42". A token without "sid" still names
    // its player, while one with fewer or more than three parts gives nothing.
    const std::string longForm = TokenService::NameIdentifierClaim;
    const struct {
        std::string Token;
        std::optional<std::string> PlayerId;
        std::optional<std::string> SessionId;
    } cases[] = {
        {TokenWithPayload(R"({"sid":"s1","nameid":"p1"})"), "p1", "s1"},
        {TokenWithPayload(R"({"sid":"s1",")" + longForm + R"(":"long","nameid":"short"})"), "long", "s1"},
        {TokenWithPayload(R"({"sid":"s1",")" + longForm + R"(":"","nameid":"short"})"), "short", "s1"},
        {TokenWithPayload(R"({"nameid":"p1","sid": 42 })"), "p1", "42"},
        {TokenWithPayload(R"({"nameid":"p1"})"), "p1", std::nullopt},
        {"a.b", std::nullopt, std::nullopt},
        {"a.b.c.d", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& entry : cases) {
        const std::optional<TokenService::TokenInfo> info = TokenService::Parse(entry.Token);
        EXPECT_EQ(info ? std::optional(info->PlayerId) : std::nullopt, entry.PlayerId) << entry.Token;
        EXPECT_EQ(TokenService::GetSessionId(entry.Token), entry.SessionId) << entry.Token;
    }
    // A matching player is not enough: a token without a session id is not valid for anyone,
    // though Parse accepts it.
    EXPECT_FALSE(TokenService::IsValidForPlayer(TokenWithPayload(R"({"nameid":"p1"})"), "p1"));
    EXPECT_TRUE(TokenService::IsValidForPlayer(TokenWithPayload(R"({"sid":"s","nameid":"p1"})"), "p1"));
}

TEST_F(SessionTest, APayloadOfOneCharacterTooManyIsRejectedAndLogged) {
    // Base64 works in groups of four characters. "abcde" leaves one over, which carries only six
    // bits and cannot make a byte, so no padding can repair it.
    const std::string token = "header.abcde.signature";
    EXPECT_FALSE(TokenService::Parse(token).has_value());
    EXPECT_FALSE(SessionManager::ParseSessionFromJwt(token).has_value());
    EXPECT_TRUE(WasLogged("[TokenService] Failed to parse token"));
    EXPECT_TRUE(WasLogged("[SessionManager] Failed to parse JWT"));
}

class SessionHandlerTest : public ServerClientTest {
protected:
    // The default reply is 500, so a login fails unless the test sets another reply first. Login
    // is already bound when this body runs, because member initialisers come before it.
    SessionHandlerTest() {
        Localization::LoadAtOnce();
        Server.Reply = Status(500);
        Login.Session().Init(Login);
        Handler = New<SessionHandler>(Login);
    }

    LoginAuth& Login = LoginAuth::Instance();
    Ref<SessionHandler> Handler;
};

// Losing a session that was held goes straight to the dialog with no silent login, and the session
// id is cleared.
TEST_F(SessionHandlerTest, AnInvalidSessionThatWasHeldShowsTheDialogAtOnce) {
    Login.Session().SetSessionFromToken(TokenWithPayload(R"({"sid":"s1","nameid":"p1"})"));
    Login.Session().NotifySessionInvalid(SessionInvalidSource::Http401);
    EXPECT_TRUE(Handler->IsDialogShown());
    EXPECT_FALSE(Handler->IsRecovering());
    EXPECT_FALSE(Login.Session().SessionId().has_value());
}

TEST_F(SessionHandlerTest, WithoutASessionOneSilentLoginRunsAndItsFailureShowsTheDialog) {
    Login.Session().NotifySessionInvalid(SessionInvalidSource::Http401);
    EXPECT_TRUE(Handler->IsRecovering());
    // This second report arrives while the silent login is still running and is dropped; the
    // single request counted below shows that no second login was started.
    Login.Session().NotifySessionInvalid(SessionInvalidSource::SaveNoSession);
    EXPECT_TRUE(WasLogged("Session invalid ignored — recovery in progress"));
    RunUntil([&] { return !Handler->IsRecovering(); });
    EXPECT_EQ(Server.Requests.size(), 1u);
    EXPECT_FALSE(Handler->IsRecovering());
    EXPECT_TRUE(Handler->IsDialogShown());
    // Takes the error that the 500 reply logged.
    TakeError("WWW Error");
    EXPECT_TRUE(WasLogged("Silent recovery failed (success=False, tokenUpdated=False)"));
}

TEST_F(SessionHandlerTest, AFailedLoginKeepsTheStoredCredentialsAndLogsNoToken) {
    const std::string token = TokenWithPayload(R"({"sid":"secret-session","nameid":"p1"})");
    CredentialStore::Set(LoginAuth::JwtTokenKey, token);
    bool completed = false;
    // Starts as true so that the check below passes only if the callback really delivered false.
    bool outcome = true;
    InternetReachability::SetNetworkReachable(false);
    Login.Login([&](bool success) {
        completed = true;
        outcome = success;
    });
    EXPECT_TRUE(completed);
    EXPECT_FALSE(outcome);
    // The login itself reports failure, yet the stored token still counts as being logged in, so
    // play can go on offline.
    EXPECT_TRUE(Login.LoggedIn());
    EXPECT_TRUE(WasLogged("continuing offline"));
    EXPECT_FALSE(WasLogged(token));
}

TEST_F(SessionHandlerTest, TheSessionConflictEventDescribesTheLostSessionAndOnlyAKickNamesAReason) {
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    Login.Session().SetSessionFromToken(TokenWithPayload(R"({"sid":"s1","nameid":"p1"})"));
    Login.Session().NotifySessionInvalid(SessionInvalidSource::Http401);
    // The first report already cleared "s1", so this one finds no session: its event has an empty
    // SessionId and HadSession false.
    Login.Session().NotifySessionInvalid(SessionInvalidSource::CheckOwner);
    Login.Session().SetSessionFromToken(TokenWithPayload(R"({"sid":"s2","nameid":"p1"})"));
    Login.Session().NotifySessionKicked("another device");

    const std::vector<engine::Json> sent = analytics->Sent("SessionConflict");
    ASSERT_EQ(sent.size(), 3u);
    // Comparing the whole text also proves what is absent: the two invalid-session events have no
    // Reason field, only the kick has one.
    EXPECT_EQ(sent[0].Dump(), R"({"Source":"Http401","SessionId":"s1","HadSession":true})");
    EXPECT_EQ(sent[1].Dump(), R"({"Source":"CheckOwner","SessionId":"","HadSession":false})");
    EXPECT_EQ(sent[2].Dump(), R"({"Source":"SignalR","SessionId":"s2","HadSession":true,"Reason":"another device"})");
}

TEST_F(SessionHandlerTest, TheLoginEventTellsTheOutcomeInWholeSecondsAndNeverCarriesTheDeviceOrAToken) {
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    const std::string stored = TokenWithPayload(R"({"sid":"old-session","nameid":"p1"})");
    CredentialStore::Set(LoginAuth::JwtTokenKey, stored);
    // Offline, the first login fails without the server. The network must be back before the
    // second one, which is meant to succeed.
    InternetReachability::SetNetworkReachable(false);
    Login.Login({});
    InternetReachability::SetNetworkReachable(true);
    const std::string fresh = TokenWithPayload(R"({"sid":"new-session","nameid":"p2"})");
    // The token can be pasted into the JSON unescaped, since it holds only letters, digits, '-',
    // '_' and dots.
    Server.Reply = Ok(R"({"Token":")" + fresh + R"(","PlayerId":"p2","RelinkFromPlayerId":""})");
    std::optional<bool> logged;
    Login.Login([&](bool success) { logged = success; });
    RunUntil([&] { return logged.has_value(); });

    const std::vector<engine::Json> sent = analytics->Sent("AuthLogin");
    ASSERT_EQ(sent.size(), 2u);
    // Time counts whole seconds, so a login that takes less than one gives 0. Error appears only
    // on the failure and RelinkFromPlayerId only on the success, where it is sent even when empty.
    EXPECT_EQ(sent[0].Dump(), R"({"Provider":"Device","Result":false,"Time":0,"Error":"unknown"})");
    EXPECT_EQ(sent[1].Dump(), R"({"Provider":"Device","Result":true,"Time":0,"RelinkFromPlayerId":""})");
    for (const engine::Json& event : sent) {
        EXPECT_THAT(event.Dump(), Not(HasSubstr(CurrentPlayerId::DeviceId())));
        EXPECT_THAT(event.Dump(), Not(HasSubstr(stored)));
        EXPECT_THAT(event.Dump(), Not(HasSubstr(fresh)));
    }
}

}
}
