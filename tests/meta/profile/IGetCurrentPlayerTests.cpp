/*
 * Tests what a login does to the player the device keeps. The id stored on the device, the current
 * profile and the saver must agree on one player after each login, whether it is refused, adopted
 * or carried over from the offline start. The outcome turns on the kept id, the returned id, the
 * player relinked from and whether the login came from the device.
 */
#include "engine/storage/Preferences.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/profile/ProfileModel.h"
#include "meta/profile/ProfileTest.h"
#include "meta/server_client/accounts/AccountSwitcher.h"

namespace game {
namespace {

class IGetCurrentPlayerTest : public ProfileTest {
protected:
    /// The device keeps that player, whose profile is current.
    static void Keep(const std::string& playerId) {
        // The id and the profile are set to the same player, as a finished start would leave them;
        // the logins below are judged against this pair.
        IGetCurrentPlayer::SetPlayfabId(playerId);
        IGetCurrentPlayer::SetProfile(New<PlayerProfile>(playerId, New<ProfileModel>(), ProfileConfigs{}));
    }
};

TEST_F(IGetCurrentPlayerTest, ANewInstallIsTheOfflinePlayer) {
    EXPECT_EQ(IGetCurrentPlayer::PlayfabId(), "Local");
    EXPECT_TRUE(IGetCurrentPlayer::IsLocal());
    EXPECT_FALSE(IGetCurrentPlayer::Profile());
}

TEST_F(IGetCurrentPlayerTest, ADeviceLoginOfAnotherPlayerIsRefusedAndKeepsTheCloudSaveOff) {
    Keep("A");
    // The last argument marks a login by the device. It may not replace a player already kept, so
    // "B" is refused and the conflict stays raised until a login returns "A" again.
    EXPECT_FALSE(IGetCurrentPlayer::OnLoggedIn("B", "token", "", true));
    EXPECT_EQ(IGetCurrentPlayer::PlayfabId(), "A");
    EXPECT_TRUE(IGetCurrentPlayer::PlayerIdConflict());
    EXPECT_EQ(IGetCurrentPlayer::Profile()->PlayfabId(), "A");
    EXPECT_EQ(PlayerProfileSaver::Instance().PlayerId(), "A");
    EXPECT_TRUE(TakeError("[OnLoggedIn] Conflict: server returned B, keeping current A"));
    EXPECT_TRUE(AccountSwitcher::TryRestoreAttempted) << "A's account was not looked for on the other servers";

    EXPECT_TRUE(IGetCurrentPlayer::OnLoggedIn("A", "token", "", true));
    EXPECT_FALSE(IGetCurrentPlayer::PlayerIdConflict());
}

TEST_F(IGetCurrentPlayerTest, AFirstLoginCarriesTheOfflineProgressOverToTheNewId) {
    Keep("Local");
    // "Local" is no real account, so even a device login may replace it without a conflict. The
    // profile and the preferences must both move to "B".
    EXPECT_TRUE(IGetCurrentPlayer::OnLoggedIn("B", "token", "", true));
    EXPECT_EQ(IGetCurrentPlayer::PlayfabId(), "B");
    EXPECT_EQ(Preferences::GetString("PlayfabId"), "B");
    EXPECT_EQ(IGetCurrentPlayer::Profile()->PlayfabId(), "B");
    EXPECT_TRUE(IGetCurrentPlayer::Profile()->IsLoggedInToPlayfab());
    EXPECT_TRUE(PlayerProfileSaver::IsSaveToCloudEnabled());
}

TEST_F(IGetCurrentPlayerTest, ACredentialUpdateOfAnotherPlayerIsAdopted) {
    Keep("A");
    // False marks a credential update, not a device login, so the other player is adopted where
    // the same call with true was refused.
    EXPECT_TRUE(IGetCurrentPlayer::OnLoggedIn("B", "token", "", false));
    EXPECT_EQ(IGetCurrentPlayer::PlayfabId(), "B");
    EXPECT_FALSE(IGetCurrentPlayer::PlayerIdConflict());
}

TEST_F(IGetCurrentPlayerTest, ARelinkFromTheCurrentPlayerAnnouncesTheChange) {
    Keep("A");
    std::vector<std::string> changes;
    IGetCurrentPlayer::OnPlayerIdChanged().Add(
        [&](const std::string& from, const std::string& to, const std::string& token) {
            changes.push_back(from + ">" + to + ":" + token);
        });
    // Only a relink from the player now kept counts as a change: "Other" is not "A", so nothing is
    // announced. The second call names "A" and gives "A>C:t2".
    EXPECT_TRUE(IGetCurrentPlayer::OnLoggedIn("A", "t1", "Other", true));
    EXPECT_TRUE(changes.empty()) << "a relink from another player is a plain login";
    EXPECT_TRUE(IGetCurrentPlayer::OnLoggedIn("C", "t2", "A", true));
    EXPECT_EQ(changes, std::vector<std::string>{"A>C:t2"});
    EXPECT_EQ(IGetCurrentPlayer::PlayfabId(), "C");
}

}
}
