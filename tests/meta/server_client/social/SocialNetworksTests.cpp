/*
 * Exercises the emulated and blank social networks, the registry that chooses between them, and
 * the region rule for Facebook. The fixture replaces the text dialog with a scripted answer, so a
 * login finishes inside the call that starts it. Sessions of the emulated networks live in
 * preferences, which is why some tests create a second adapter to see what was kept.
 */
#include "engine/storage/Preferences.h"
#include "meta/server_client/ServerRegistry.h"
#include "meta/server_client/social/BlankSocialNetwork.h"
#include "meta/server_client/social/EmulatedSocialNetwork.h"
#include "meta/server_client/social/EmulatedSocialStorage.h"
#include "meta/server_client/social/LinkSocialAnalytics.h"
#include "meta/server_client/social/SocialNetworks.h"
#include "meta/server_client/social/SocialRegionRestrictions.h"
#include "platform/credentials/CredentialStore.h"
#include "presentation/widgets/InputBlockerUI.h"
#include "support/EngineTest.h"

namespace game {
namespace {

namespace Preferences = engine::Preferences;

class SocialNetworksTest : public EngineTest {
protected:
    SocialNetworksTest() {
        Spawn(R"({ "GameManagers": {} })");
        // The answer is given before this function returns, and the title and default text are
        // kept for the tests to inspect. It captures the fixture, so it must not be called after
        // the fixture is gone.
        EmulatedSocialNetwork::AskText = [this](const std::string& title, const std::string& defaultText,
                                                std::function<void(std::optional<std::string>)> onAnswer) {
            _askedTitle = title;
            _askedDefault = defaultText;
            onAnswer(_answer);
        };
    }

    // Returns the session's outcome directly, which works only because the callback runs before
    // OpenSession returns. If it isn't called, the result stays false.
    bool Open(ISocialNetwork& network) {
        bool result = false;
        network.OpenSession("Settings", [&result](bool success) { result = success; });
        return result;
    }

    // No value stands for a cancelled dialog, and an empty string for one confirmed without
    // typing.
    std::optional<std::string> _answer;
    std::string _askedTitle;
    std::string _askedDefault;
};

TEST_F(SocialNetworksTest, AnEmulatedLoginKeepsItsSessionPerPlayer) {
    EmulatedSocialNetwork google(AuthProviderType::Google);
    _answer = "ann";

    EXPECT_TRUE(Open(google));
    EXPECT_EQ(_askedTitle, "Enter Google User ID");
    EXPECT_EQ(_askedDefault, CredentialStore::DeviceId());
    EXPECT_EQ(google.Token(), "emulated_google_ann");
    EXPECT_EQ(LinkSocialAnalytics::LastEvent()["Event"].AsText(), "SocialNetworkLogin");
    // The token is a credential and must not appear in the log.
    EXPECT_FALSE(WasLogged("emulated_google_ann"));

    // A fresh adapter of the same type finds the session during Init, without a dialog.
    EmulatedSocialNetwork restored(AuthProviderType::Google);
    restored.Init({});
    EXPECT_EQ(restored.UserId(), "ann");
    EXPECT_TRUE(restored.IsSessionOpened());

    // Sessions are filed by player, so changing the stored id hides ann's session from the next
    // adapter.
    Preferences::SetString("PlayfabId", "someone-else");
    EmulatedSocialNetwork other(AuthProviderType::Google);
    other.Init({});
    EXPECT_FALSE(other.IsSessionOpened());
}

TEST_F(SocialNetworksTest, AnEmptyAnswerTakesTheDeviceIdAndACancelOpensNothing) {
    EmulatedSocialNetwork playGames(AuthProviderType::PlayGames);
    _answer = "";
    EXPECT_TRUE(Open(playGames));
    EXPECT_EQ(playGames.Token(), "emulated_playgames_" + CredentialStore::DeviceId());

    bool closed = false;
    playGames.CloseSession([&closed] { closed = true; });
    EXPECT_TRUE(closed);
    // Closing also removes the stored record, or the next Init would bring the session back.
    EXPECT_FALSE(EmulatedSocialStorage::Get(AuthProviderType::PlayGames).has_value());

    _answer.reset();
    EXPECT_FALSE(Open(playGames));
    EXPECT_FALSE(playGames.IsSessionOpened());
}

TEST_F(SocialNetworksTest, TheLoginPopupGivesTheInputBlockerBackAsItFoundIt) {
    EmulatedSocialNetwork google(AuthProviderType::Google);
    _answer = "ann";
    Open(google);
    EXPECT_FALSE(InputBlockerUI::IsShown());

    google.CloseSession({});
    // The first login began with the blocker hidden and left it hidden. This one begins with it
    // shown, so a login that simply hides it at the end would fail here.
    InputBlockerUI::Show();
    Open(google);
    EXPECT_TRUE(InputBlockerUI::IsShown());
}

TEST_F(SocialNetworksTest, AnUnreadableStoredRecordCountsAsEmpty) {
    // Text that doesn't parse must give an empty record and not an error.
    Preferences::SetString("EmulatedSocial_Local", "{broken");

    EXPECT_TRUE(EmulatedSocialStorage::Load().Providers.empty());
}

TEST_F(SocialNetworksTest, TheRegistryKeepsOneAdapterOfATypeAndOffersOnlyWhatIsUsable) {
    SocialNetworks registry;
    registry.RegisterSocialNetwork(std::make_shared<BlankSocialNetwork>(AuthProviderType::Google));
    auto google = std::make_shared<EmulatedSocialNetwork>(AuthProviderType::Google);
    // The second Google adapter takes the place of the blank one, so three registrations leave two
    // networks, and Get returns this very object.
    registry.RegisterSocialNetwork(google);
    registry.RegisterSocialNetwork(std::make_shared<EmulatedSocialNetwork>(AuthProviderType::Facebook));

    EXPECT_EQ(registry.RegisteredNetworks().size(), 2u);
    EXPECT_EQ(registry.Get(AuthProviderType::Google), google.get());
    EXPECT_EQ(registry.Get(AuthProviderType::Apple), nullptr);
    // Being registered isn't enough; the adapter must be initialised as well.
    EXPECT_FALSE(registry.IsAvailable(AuthProviderType::Google));

    for (ISocialNetwork* network : registry.RegisteredNetworks()) {
        network->Init({});
    }
    EXPECT_TRUE(registry.IsAvailable(AuthProviderType::Google));
    EXPECT_FALSE(registry.IsAvailable(AuthProviderType::Apple));
    // Facebook is initialised by now too, but it also depends on the player's region. It is still
    // unavailable before this test sets one and for "ru", and opens up with "DE".
    EXPECT_FALSE(registry.IsAvailable(AuthProviderType::Facebook));
    ServerRegistry::Data().PlayerRegion = "ru";
    EXPECT_FALSE(registry.IsAvailable(AuthProviderType::Facebook));
    ServerRegistry::Data().PlayerRegion = "DE";
    EXPECT_TRUE(registry.IsAvailable(AuthProviderType::Facebook));
}

TEST_F(SocialNetworksTest, FacebookIsRestrictedInTheConfiguredRegionsOfEitherCase) {
    const std::pair<const char*, bool> cases[] = {{"RU", true}, {"ru", true}, {"Cn", true}, {"GB", false}, {"", false}};
    for (const auto& [region, restricted] : cases) {
        // The region is added to the message so that a failure names the case.
        EXPECT_EQ(SocialRegionRestrictions::IsRestrictedRegion(region), restricted) << region;
    }
}

TEST_F(SocialNetworksTest, ABlankNetworkNeverSignsIn) {
    BlankSocialNetwork blank(AuthProviderType::Facebook);
    // Starts as true, so that the false expected below can come only from the callback.
    bool initialised = true;
    blank.Init([&initialised](bool success) { initialised = success; });

    EXPECT_FALSE(initialised);
    EXPECT_FALSE(Open(blank));
    EXPECT_FALSE(blank.IsInitialized());
    EXPECT_TRUE(WasLogged("[Facebook] BlankSocialNetwork: Init (stub, not available)"));
}

}
}
