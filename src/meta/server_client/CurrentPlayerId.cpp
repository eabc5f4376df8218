/*
 * Forwards the server client's questions about the player to the current-player holder, the
 * profile, the credential store and the profile saver. It keeps no state, so each call reflects
 * what those hold at that moment.
 */
#include "meta/server_client/CurrentPlayerId.h"

#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "platform/credentials/CredentialStore.h"

namespace game::CurrentPlayerId {

std::string Stored() {
    return IGetCurrentPlayer::PlayfabId();
}

std::string OfProfile(const PlayerProfile& profile) {
    return profile.PlayfabId();
}

int MainChainLevel(const Handle<PlayerProfile>& profile) {
    // A given profile wins over the current one, and an empty handle selects the fallback.
    const PlayerProfile* chosen = profile ? profile.Get() : IGetCurrentPlayer::Profile().Get();
    if (!chosen) {
        return -1;
    }
    return chosen->MainChain().Level();
}

std::string DeviceId() {
    return CredentialStore::DeviceId();
}

bool ApplyLogin(const std::string& playerId, const std::string& token, const std::string& relinkFromPlayerId,
                bool ignoreIfNotMatched) {
    return IGetCurrentPlayer::OnLoggedIn(playerId, token, relinkFromPlayerId, ignoreIfNotMatched);
}

void OnLoginTokenUpdated(const std::string& token) {
    // The login is reported as successful, and the empty callback means the outcome of the
    // processing is ignored here.
    PlayerProfileSaver::ProcessLoginResult(true, token, [](bool) {});
}

}
