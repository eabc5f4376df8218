/*
 * Drives SocialLinkManager through linking, account conflicts, restoring and refreshing against a
 * loopback server with scripted replies. The fixture puts a session token, a player id and a
 * current profile in place before it creates the manager. Each test starts an operation, runs
 * frames while polling the server until a callback or a request shows up, and then checks the
 * profile, the requests and the analytics events.
 */
#include "engine/storage/Preferences.h"
#include "meta/analytics_fixture/RecordedAnalytics.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/profile/ProfileModel.h"
#include "meta/server_client/LoginAuth.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "meta/server_client/ServerRegistry.h"
#include "meta/server_client/accounts/PendingSocialRestore.h"
#include "meta/server_client/social/LinkSocialAnalytics.h"
#include "meta/server_client/social/SocialLinkManager.h"
#include "meta/server_client/social/SocialLinksComponent.h"
#include "platform/credentials/CredentialStore.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"
#include "support/LoopbackListener.h"

namespace game {
namespace {

std::string Ok(const std::string& body) {
    return engine::LoopbackListener::JsonReply(body);
}

/// A logged-in player with a profile, and a server that answers each request with the next reply given.
class SocialLinkManagerTest : public EngineTest {
protected:
    SocialLinkManagerTest() {
        Localization::LoadAtOnce();
        Spawn(R"({ "GameManagers": {} })");
        ServerConnectionConfig::OverrideServerUrl(_server.Address());
        // The token and the player id are stored under LoginAuth's own keys, so the manager's
        // requests are made as a logged-in player-1.
        CredentialStore::Set(LoginAuth::JwtTokenKey, "session-token");
        engine::Preferences::SetString(LoginAuth::PlayerIdKey, "player-1");
        IGetCurrentPlayer::SetPlayfabId("player-1");
        _profile = New<PlayerProfile>("player-1", New<ProfileModel>(), ProfileConfigs{});
        IGetCurrentPlayer::SetProfile(_profile);
        _manager = std::make_unique<SocialLinkManager>(LoginAuth::Instance());
    }

    // The current profile is static state, so it is cleared here to keep it from reaching the next
    // test.
    ~SocialLinkManagerTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    /// Serves the replies in order, one a request, until the operation completes.
    void Serve(std::vector<std::string> replies, const std::function<bool()>& done) {
        // Counting starts at zero, so this expects a listener that has taken no requests yet, and
        // a list with at least one reply.
        size_t served = 0;
        _server.Reply = Ok(replies.at(0));
        // The frame limit ends an operation that never completes; the test then fails on its
        // expectations instead of hanging.
        for (int frame = 0; frame < 600 && !done(); frame++) {
            RunFrames();
            _server.Poll();
            // The reply moves on only after a request has been taken. With three replies, the
            // first request gets reply 0, then served becomes 1 and reply 1 is set, then reply 2.
            // The last one stays in place for any further request.
            if (_server.Requests.size() > served && served + 1 < replies.size()) {
                served = _server.Requests.size();
                _server.Reply = Ok(replies.at(std::min(served, replies.size() - 1)));
            }
        }
    }

    bool Asked(const std::string& path) const {
        // Matches a part of the request head, so neither the method nor what surrounds the path
        // matters.
        return std::ranges::any_of(_server.Requests, [&path](const engine::LoopbackListener::Request& request) {
            return request.Head.find(path) != std::string::npos;
        });
    }

    engine::LoopbackListener _server;
    Ref<PlayerProfile> _profile;
    std::unique_ptr<SocialLinkManager> _manager;
};

TEST_F(SocialLinkManagerTest, ANewLinkIsRecordedWithItsTokenKeptAside) {
    std::optional<LinkSocialResult> result;
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    std::vector<AuthProviderType> linked;
    SocialLinkManager::OnSocialLinked.Add([&linked](AuthProviderType type) { linked.push_back(type); });

    _manager->Link(
        AuthProviderType::Google, "emulated_google_ann", [&result](LinkSocialResult answer) { result = answer; },
        false);
    Serve({R"({"Result": 0, "ProviderUid": "ann"})"}, [&result] { return result.has_value(); });

    EXPECT_EQ(result, LinkSocialResult::NewLink);
    EXPECT_EQ(linked, std::vector<AuthProviderType>{AuthProviderType::Google});
    const auto link = _profile->SocialLinks().GetLinkedProvider(AuthProviderType::Google);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->ProviderId, "ann");
    EXPECT_EQ(link->Token, "emulated_google_ann");
    // The token is held by the live link only. The record that would be saved has the same
    // provider with an empty token.
    EXPECT_EQ(_profile->Save().ToJson()["SocialLinks"]["LinkedProviders"].At(0)["Token"].AsText(), "");
    EXPECT_EQ(LinkSocialAnalytics::LastEvent()["Event"].AsText(), "SocialLink");
    ASSERT_EQ(analytics->Sent("SocialLink").size(), 1u) << "the event reaches the analytics services";
    EXPECT_EQ(analytics->Sent("SocialLink").front()["Service"].AsText(), "Google");
}

TEST_F(SocialLinkManagerTest, AnAccountWithoutProgressOfItsOwnKeepsTheCurrentOne) {
    std::optional<LinkSocialResult> result;

    _manager->Link(
        AuthProviderType::Google, "emulated_google_bob", [&result](LinkSocialResult answer) { result = answer; },
        false);
    // The first reply reports a conflict and names the other account, the second says that this
    // account has no save, and the third accepts the choice made. The player is not asked, since
    // there is no progress to choose between.
    Serve({R"({"Result": 2, "LinkedJwt": "other-token", "LinkedPlayerId": "player-2"})", R"({"Found": false})",
           R"({"Success": true, "ProviderUid": "bob"})"},
          [&result] { return result.has_value(); });

    EXPECT_EQ(result, LinkSocialResult::NewLink);
    ASSERT_EQ(_server.Requests.size(), 3u);
    EXPECT_TRUE(Asked("save/load"));
    // The third request carries the decision: 0 keeps the current account, and the link then
    // counts as a new one.
    EXPECT_NE(_server.Requests[2].Body.find(R"("ChosenAccount":0)"), std::string::npos);
    EXPECT_TRUE(_profile->SocialLinks().IsLinked(AuthProviderType::Google));
}

TEST_F(SocialLinkManagerTest, AFailedLinkReportsItsCodeAndChangesNothing) {
    std::optional<LinkSocialResult> result;

    _manager->Link(
        AuthProviderType::Google, "emulated_google_ann", [&result](LinkSocialResult answer) { result = answer; }, true);
    // Result 3 is a refusal by the server. Its message must reach the log next to the manager's
    // own code, and the profile must stay unlinked.
    Serve({R"({"Result": 3, "Message": "banned provider"})"}, [&result] { return result.has_value(); });

    EXPECT_EQ(result, LinkSocialResult::Error);
    EXPECT_FALSE(_profile->SocialLinks().IsLinked(AuthProviderType::Google));
    EXPECT_TRUE(TakeError("[SocialLinkManager] LinkSocial failed. Code: SYNC_002, Message: banned provider"));
    EXPECT_EQ(LinkSocialAnalytics::LastEvent()["Event"].AsText(), "SocialLinkSilentError");
}

TEST_F(SocialLinkManagerTest, ARestoreBlocksSavesWhileItFetchesTheRestoredProgress) {
    // The pending restore has to be stored before the manager is asked to consume it. It is filed
    // under the active server's name.
    PendingSocialRestore::Set(ServerRegistry::ActiveServer().Name, AuthProviderType::Google, "emulated_google_ann");
    _server.Reply = Ok(R"({"Success": true, "Jwt": "restored-token", "PlayerId": "player-2"})");

    _manager->TryConsumePendingRestore();
    for (int frame = 0; frame < 600 && !Asked("save/load"); frame++) {
        RunFrames();
        _server.Poll();
        // Once the restore request has been answered, the reply is emptied, so the request for the
        // save stays open. The loop ends as soon as that request is seen.
        if (!_server.Requests.empty()) {
            _server.Reply.clear();  // The restored account's save is still on its way.
        }
    }

    ASSERT_TRUE(Asked("save/load"));
    EXPECT_FALSE(PendingSocialRestore::Has());
    // At this point the login already belongs to player-2 while the profile in memory is still the
    // one built for player-1. A save now would put the old progress under the restored player's
    // key.
    EXPECT_EQ(LoginAuth::Instance().PlayerId(), "player-2");
    std::optional<bool> saved;
    PlayerProfileSaver::Save(&_profile->Save(), true, [&saved](bool success) { saved = success; });
    // The refusal arrives during the call itself, as no frame runs in between. The key check below
    // confirms that nothing was written locally either.
    EXPECT_EQ(saved, false);
    EXPECT_FALSE(engine::Preferences::HasKey(PlayerProfileSaver::GetPlayerProfileKey("player-2")));
}

TEST_F(SocialLinkManagerTest, TheLinkedListIsReadAtMostOnceAMinute) {
    std::vector<bool> answers;
    const auto answered = [&answers](bool success) { answers.push_back(success); };

    _manager->RefreshLinkedSocials(answered, true);
    Serve({R"({"Providers": [1]})"}, [&answers] { return !answers.empty(); });
    // No frames run after this call, so its answer can't come from the server: the callback is
    // called at once with success, and the request count stays at one.
    _manager->RefreshLinkedSocials(answered, true);

    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(_server.Requests.size(), 1u);
    EXPECT_TRUE(_profile->SocialLinks().IsLinked(AuthProviderType::Google));
}

}
}
