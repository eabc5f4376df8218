#include "meta/profile/IGetCurrentPlayer.h"

#include "core/assets/PlayerPrefs.h"
#include "engine/object/Statics.h"
#include "engine/storage/Preferences.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

namespace {

Ref<PlayerProfile> currentProfile;
bool playerIdConflict = false;
Event<const std::string&, const std::string&, const std::string&> onPlayerIdChanged;

ON_RESET {
    currentProfile = nullptr;
    playerIdConflict = false;
    onPlayerIdChanged.Clear();
}

PlayerPrefsString PlayfabIdPreference() {
    return PlayerPrefsString("PlayfabId", IGetCurrentPlayer::LocalId);
}

}

std::string IGetCurrentPlayer::PlayfabId() {
    return PlayfabIdPreference().Value();
}

void IGetCurrentPlayer::SetPlayfabId(const std::string& playfabId) {
    if (PlayfabId() == playfabId) {
        return;
    }
    PlayfabIdPreference().Set(playfabId, true);
}

bool IGetCurrentPlayer::IsLocal() {
    return PlayfabId() == LocalId;
}

const Ref<PlayerProfile>& IGetCurrentPlayer::Profile() {
    return currentProfile;
}

void IGetCurrentPlayer::SetProfile(Ref<PlayerProfile> profile) {
    currentProfile = std::move(profile);
    if (!IsLocal()) {
        // TODO(feature): Analytics sets its user id to the current player id.
    }
}

bool IGetCurrentPlayer::PlayerIdConflict() {
    return playerIdConflict;
}

Event<const std::string&, const std::string&, const std::string&>& IGetCurrentPlayer::OnPlayerIdChanged() {
    return onPlayerIdChanged;
}

}
