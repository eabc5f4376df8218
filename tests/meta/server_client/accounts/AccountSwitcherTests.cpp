/*
 * Checks what happens to progress, credentials and the selected server when the player changes
 * identity or moves to another server. The simpler tests call AccountSwitcher and
 * PendingSocialRestore directly and read the preferences and the credential store.
 * AccountSearchTest adds three local listeners as other servers, so searches and swaps make real
 * requests that can be counted and inspected. A test sets a server's answer before the call that
 * will ask for it, then runs frames until the callback arrives.
 */
#include "engine/storage/Preferences.h"
#include "meta/analytics_fixture/RecordedAnalytics.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/server_client/LoginAuth.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "meta/server_client/ServerRegistry.h"
#include "meta/server_client/accounts/AccountSwitcher.h"
#include "meta/server_client/accounts/PendingSocialRestore.h"
#include "platform/credentials/CredentialStore.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"
#include "support/LoopbackListener.h"

namespace game {
namespace {

namespace Preferences = engine::Preferences;

/// A server's refusal shows a message, so the texts are loaded.
class AccountSwitcherTest : public EngineTest {
protected:
    AccountSwitcherTest() { Localization::LoadAtOnce(); }
};

TEST_F(AccountSwitcherTest, ForgettingTheOfflinePlayerKeepsItsOnlyCopyAside) {
    const std::string key = PlayerProfileSaver::GetPlayerProfileKey(IGetCurrentPlayer::LocalId);
    Preferences::SetString(key, R"({"SaveVersion":3})");
    // The backup key ends in the name of the active server, so the name is read before the reset.
    const std::string server = ServerRegistry::ActiveServer().Name;

    AccountSwitcher::ResetIdentity();

    EXPECT_FALSE(Preferences::HasKey(key));
    EXPECT_EQ(Preferences::GetString(AccountSwitcher::LocalBackupKeyPrefix + server), R"({"SaveVersion":3})");
    EXPECT_TRUE(IGetCurrentPlayer::IsLocal());
}

TEST_F(AccountSwitcherTest, ALoggedInPlayersLocalCopyIsSimplyReset) {
    IGetCurrentPlayer::SetPlayfabId("player-9");
    // Local data exists here too, but a logged-in player is current, so no backup may be made of
    // it.
    Preferences::SetString(PlayerProfileSaver::GetPlayerProfileKey(IGetCurrentPlayer::LocalId), "{}");

    AccountSwitcher::ResetIdentity();

    EXPECT_EQ(IGetCurrentPlayer::PlayfabId(), IGetCurrentPlayer::LocalId);
    EXPECT_FALSE(Preferences::HasKey(AccountSwitcher::LocalBackupKeyPrefix + ServerRegistry::ActiveServer().Name));
}

TEST_F(AccountSwitcherTest, APendingRestoreKeepsItsTokenOutOfThePreferences) {
    PendingSocialRestore::Set("Europe", AuthProviderType::Google, "emulated_google_ann");

    EXPECT_TRUE(PendingSocialRestore::Has());
    EXPECT_EQ(PendingSocialRestore::Server(), "Europe");
    EXPECT_EQ(PendingSocialRestore::Type(), AuthProviderType::Google);
    EXPECT_EQ(PendingSocialRestore::Token(), "emulated_google_ann");
    // Goes through every stored key rather than one expected name, so the token would be found
    // wherever it was written. It belongs in the credential store, under TokenKey.
    for (const std::string& key : Preferences::Keys()) {
        EXPECT_NE(Preferences::GetString(key), "emulated_google_ann") << key;
    }

    PendingSocialRestore::Clear();
    EXPECT_FALSE(PendingSocialRestore::Has());
    // With nothing pending the type reads as Device, so Has is the way to tell whether a restore
    // is waiting.
    EXPECT_EQ(PendingSocialRestore::Type(), AuthProviderType::Device);
    EXPECT_FALSE(CredentialStore::Get(PendingSocialRestore::TokenKey).has_value());
}

/// Three other servers; each answers every look-up with the accounts it is given.
class AccountSearchTest : public AccountSwitcherTest {
protected:
    AccountSearchTest() {
        // A token for the home server, so that a test can check it is not sent along to another
        // one.
        CredentialStore::Set(LoginAuth::JwtTokenKey, "this-servers-session");
        ServerRegistry::Data().Servers = {Server("Home", "http://127.0.0.1:1")};
        ServerRegistry::Data().SelectedServer = "Home";
        for (int i = 0; i < 3; i++) {
            // The listeners are declared last in the class but already exist here, since members
            // are built before the constructor body runs. Their addresses are therefore known.
            ServerRegistry::Data().Servers.push_back(Server("Far" + std::to_string(i), _servers[i].Address()));
            Answer(i, R"({"Accounts": []})");
        }
    }

    static ServerConnectionConfig::GameServerData Server(std::string name, std::string url) {
        ServerConnectionConfig::GameServerData server;
        server.Name = std::move(name);
        server.MainUrl = std::move(url);
        server.SaveUrl = server.MainUrl;
        return server;
    }

    // Replaces the empty account list that the constructor set for this server.
    void Answer(int server, const std::string& body) { _servers[server].ReplyJson(body); }

    void RunUntil(const std::function<bool()>& done) {
        // The limit of 600 rounds lets a missing answer end in a failed check instead of a test
        // that never finishes. The listeners run in this process and reply only when polled.
        for (int frame = 0; frame < 600 && !done(); frame++) {
            RunFrames();
            for (engine::LoopbackListener& server : _servers) {
                server.Poll();
            }
        }
    }

    engine::LoopbackListener _servers[3];
};

TEST_F(AccountSearchTest, TheServersAreAskedInTurnUntilOneHoldsThePlayer) {
    // Only the last server knows the player, so the search has to pass Far0 and Far1 first, with
    // exactly one request to each.
    Answer(2, R"({"Accounts": [{"PlayerId": "player-9", "Level": 12}]})");
    std::optional<bool> found;

    AccountSwitcher::TryRestoreAccountServer("player-9", [&found](bool result) { found = result; });
    RunUntil([&found] { return found.has_value(); });

    EXPECT_EQ(found, true);
    EXPECT_EQ(_servers[0].Requests.size(), 1u);
    EXPECT_EQ(_servers[1].Requests.size(), 1u);
    EXPECT_EQ(_servers[2].Requests.size(), 1u);
    EXPECT_EQ(ServerRegistry::Data().SelectedServer, "Far2");
    // Finding the account selects its server but does not log the player in: the identity is still
    // the local one.
    EXPECT_EQ(IGetCurrentPlayer::PlayfabId(), IGetCurrentPlayer::LocalId);
    TakeError("scenes/Loading.json");
}

TEST_F(AccountSearchTest, ACommittedSwitchIsReportedAndKeepsTheOfflineProgressUnderTheServerItWasPlayedOn) {
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    // The known account on Far1 is where TargetExists and TargetLevel 12 in the event come from.
    ServerRegistry::SetAccount("Far1", LookupAccount{.PlayerId = "player-4", .Level = 12});
    Preferences::SetString(PlayerProfileSaver::GetPlayerProfileKey(IGetCurrentPlayer::LocalId), R"({"SaveVersion":3})");

    // The loading scene does not build over this test's content; the switch has done its work by then.
    engine::Guard([] { AccountSwitcher::Commit("Far1"); });
    // Far1 is already active after the commit, so this call must add nothing to the one event.
    AccountSwitcher::ReportSwitch("Far1");
    TakeError("scenes/Loading.json");

    const std::vector<engine::Json> sent = analytics->Sent("ServerSwitch");
    ASSERT_EQ(sent.size(), 1u) << "a switch to the active server is not reported";
    EXPECT_EQ(sent[0].Dump(), R"({"From":"Home","To":"Far1","PlayerId":"","TargetExists":true,"TargetLevel":12})");
    // The progress was made while Home was active, so it is filed under Home. A backup made only
    // after the switch would land under Far1.
    EXPECT_EQ(Preferences::GetString(AccountSwitcher::LocalBackupKeyPrefix + std::string("Home")),
              R"({"SaveVersion":3})");
    EXPECT_FALSE(Preferences::HasKey(AccountSwitcher::LocalBackupKeyPrefix + std::string("Far1")));
}

TEST_F(AccountSearchTest, ADeviceSwapThatTheServerRefusesSwitchesNothing) {
    std::vector<bool> answers;
    const auto answered = [&answers](bool success) { answers.push_back(success); };

    // No server has this name, so the answer is false. The callback is still called, which is why
    // two answers are awaited below.
    AccountSwitcher::SwitchToProfile("Nowhere", "player-9", answered);
    // A reply with an empty token counts as a refusal, even though the request itself succeeds.
    Answer(1, R"({"Token": ""})");
    AccountSwitcher::SwitchToProfile("Far1", "player-9", answered);
    RunUntil([&answers] { return answers.size() == 2; });

    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_NE(_servers[1].Requests.at(0).Head.find("auth/swapdevice"), std::string::npos);
    // The session token stored for the home server must not be sent to Far1.
    EXPECT_EQ(_servers[1].Requests.at(0).Head.find("Authorization: Bearer"), std::string::npos);
    EXPECT_EQ(ServerRegistry::Data().SelectedServer, "Home");
}

TEST_F(AccountSwitcherTest, TheAccountsServerIsSearchedOncePerRun) {
    std::vector<bool> answers;

    AccountSwitcher::TryRestoreAccountServer("player-9", [&answers](bool found) { answers.push_back(found); });
    // The second call starts no new search but is still answered, so its caller is not left
    // waiting. TryRestoreAttempted stays set afterwards.
    AccountSwitcher::TryRestoreAccountServer("player-9", [&answers](bool found) { answers.push_back(found); });
    RunFrames(3);

    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_TRUE(AccountSwitcher::TryRestoreAttempted);
}

}
}
