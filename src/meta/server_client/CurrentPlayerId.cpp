#include "meta/server_client/CurrentPlayerId.h"

#include "core/assets/PlayerPrefs.h"
#include "platform/credentials/CredentialStore.h"

namespace game::CurrentPlayerId {

std::string Stored() {
    return PlayerPrefsString("PlayfabId", LocalId).Value();
}

std::string OfProfile(const PlayerProfile& profile) {
    (void)profile;
    return Stored();
}

int MainChainLevel(const Handle<PlayerProfile>& profile) {
    (void)profile;
    // TODO(feature): the level of the profile's main campaign, once the campaign component exists.
    return -1;
}

bool ApplyLogin(const std::string& playerId, const std::string& token, const std::string& relinkFromPlayerId,
                bool ignoreIfNotMatched) {
    (void)token;
    (void)relinkFromPlayerId;
    const std::string current = Stored();
    if (ignoreIfNotMatched && current != LocalId && current != playerId) {
        return false;
    }
    PlayerPrefsString("PlayfabId", LocalId).Set(playerId);
    return true;
}

void OnLoginTokenUpdated(const std::string& token) {
    (void)token;
}

std::string DeviceId() {
    return CredentialStore::DeviceId();
}

}
