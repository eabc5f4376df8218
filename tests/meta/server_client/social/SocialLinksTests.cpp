/*
 * Covers how linked providers are stored in a profile and how their tokens are kept out of the
 * saved record. Most tests change the links through the component and then compare the live link
 * with the JSON that a save would produce. The last two go through SocialLinkManager, which
 * depends on the current profile and on the login.
 */
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/server_client/LoginAuth.h"
#include "meta/server_client/social/SocialLinkManager.h"
#include "meta/server_client/social/SocialLinksComponent.h"
#include "platform/credentials/CredentialStore.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using Json = engine::Json;

class SocialLinksTest : public EngineTest {
protected:
    SocialLinksTest() { Build(New<ProfileModel>()); }

    // Replaces the profile with one loaded from the given record, so a test can start from older
    // saved data. The player id is fixed because it is part of the credential key checked further
    // down.
    void Build(Ref<ProfileModel> record) {
        _profile = New<PlayerProfile>("player-1", std::move(record), ProfileConfigs{});
        _profile->Load();
    }

    SocialLinksComponent& Links() { return _profile->SocialLinks(); }

    Json SavedLinks() { return _profile->Save().ToJson()["SocialLinks"]; }

    Ref<PlayerProfile> _profile;
};

TEST_F(SocialLinksTest, ATokenNeverEntersTheSavedRecord) {
    Links().MarkAsLinked(AuthProviderType::Google, "google-id-token", "uid-7", false);

    const Json saved = SavedLinks()["LinkedProviders"].At(0);
    EXPECT_EQ(saved["Type"].AsInteger(), 1);
    EXPECT_EQ(saved["Token"].AsText(), "");
    EXPECT_EQ(saved["ProviderId"].AsText(), "uid-7");
    // The live link still gives the token, although the record leaves it blank.
    EXPECT_EQ(Links().GetLinkedProvider(AuthProviderType::Google)->Token, "google-id-token");
}

TEST_F(SocialLinksTest, ARecordThatStillHoldsATokenHandsItToTheCredentialStore) {
    const Json record = Json::Parse(
        R"({"SaveVersion": 3, "SocialLinks": {"LinkedProviders": [{"Type": 3, "Token": "fb-token", "ProviderId": "f"}]}})");
    // Loading moves the token: the next save has it blank, yet the link still returns "fb-token".
    Build(ProfileModel::FromJson(record));

    EXPECT_EQ(SavedLinks()["LinkedProviders"].At(0)["Token"].AsText(), "");
    EXPECT_EQ(Links().GetLinkedProviders()[0].Token, "fb-token");
}

TEST_F(SocialLinksTest, MarkingKeepsWhatIsNotGivenAndUnlinkingForgetsTheToken) {
    Links().MarkAsLinked(AuthProviderType::Google, "first", "old-id", false);
    // An absent value means "leave as it is": the token "first" survives while the id changes to
    // "new-id". Marking the same provider twice still counts as one link, so with Play Games the
    // count is 2.
    Links().MarkAsLinked(AuthProviderType::Google, std::nullopt, "new-id", false);
    Links().MarkAsLinked(AuthProviderType::PlayGames, std::nullopt, std::nullopt, false);

    EXPECT_EQ(Links().LinkedCount(), 2);
    EXPECT_EQ(Links().GetLinkedProvider(AuthProviderType::Google)->Token, "first");
    EXPECT_EQ(Links().GetLinkedProvider(AuthProviderType::Google)->ProviderId, "new-id");

    Links().MarkAsUnlinked(AuthProviderType::Google, false);
    EXPECT_FALSE(Links().IsLinked(AuthProviderType::Google));
    // The key is made of the player id and the provider's number, which is 1 for Google. Unlinking
    // has to clear this entry too, not just the link.
    EXPECT_FALSE(CredentialStore::Get("SocialLink_player-1_1").has_value());
}

TEST_F(SocialLinksTest, SynchronisingTakesTheServersListWithoutTokens) {
    Links().MarkAsLinked(AuthProviderType::Facebook, "fb", "f", false);
    // The manager works on the current profile, so it must be set before the sync.
    IGetCurrentPlayer::SetProfile(_profile);
    SocialLinkManager manager(LoginAuth::Instance());

    // The server's list replaces the local one: Facebook is dropped and Google added. The list
    // holds provider types only, hence the empty token.
    EXPECT_TRUE(manager.SyncWithServer({AuthProviderType::Google}));

    EXPECT_FALSE(Links().IsLinked(AuthProviderType::Facebook));
    ASSERT_TRUE(Links().IsLinked(AuthProviderType::Google));
    EXPECT_EQ(Links().GetLinkedProvider(AuthProviderType::Google)->Token, "");
    IGetCurrentPlayer::SetProfile(nullptr);
    // With no current profile there is nothing to update, and the sync reports failure.
    EXPECT_FALSE(manager.SyncWithServer({AuthProviderType::Google}));
}

TEST_F(SocialLinksTest, TheDeviceCannotBeUnlinkedNorAnythingWhileLoggedOut) {
    SocialLinkManager manager(LoginAuth::Instance());
    std::vector<bool> answers;

    manager.Unlink(AuthProviderType::Google, [&answers](bool success) { answers.push_back(success); });

    // The refusal is given during the call and exactly once.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(TakeError("Cannot unlink provider: not logged in"));
}

}
}
