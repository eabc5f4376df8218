/*
 * Holds the current profile and decides which player the device belongs to after a login. The
 * player id lives in a device preference, while the profile, the conflict flag and the change
 * event are statics. OnLoggedIn sorts a login into one of three outcomes: a relink, which raises
 * the event so that the profile is rebuilt; a conflict, which keeps the current player without a
 * cloud token; or the adoption of the server's id.
 */
#include "meta/profile/IGetCurrentPlayer.h"

#include "core/assets/PlayerPrefs.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/storage/Preferences.h"
#include "meta/analytics/Analytics.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/server_client/ServerRegistry.h"
#include "meta/server_client/accounts/AccountSwitcher.h"

namespace game {

namespace {

Ref<PlayerProfile> currentProfile;
// Set true only by ResolveConflict; a later relink or adoption clears it.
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

void PinActiveServerFor(const std::string& playerId) {
    if (playerId != IGetCurrentPlayer::LocalId) {
        ServerRegistry::PinActiveServer();
    }
}

// The new id is stored before the event is raised, so handlers that read PlayfabId() already get
// the new player.
void Relink(const std::string& oldId, const std::string& newId, const std::string& token) {
    Log::Info("[OnLoggedIn] Relink detected: " + oldId + " -> " + newId);
    playerIdConflict = false;
    Analytics::SendEvent("OnLoggedInRelink", Json::MakeObject({{"OldPlayerId", oldId}, {"NewPlayerId", newId}}));
    IGetCurrentPlayer::SetPlayfabId(newId);
    onPlayerIdChanged.Raise(oldId, newId, token);
    PinActiveServerFor(newId);
}

/// Only the token's last 8 characters are told, and nothing of a token that short.
std::string TokenMark(const std::string& token) {
    constexpr size_t shown = 8;
    // A token of 12 characters is cut from index 4; one of exactly 8 gives an empty string.
    return token.size() <= shown ? std::string() : token.substr(token.size() - shown);
}

void SendConflictEvent(const std::string& playerId, const std::string& currentId, const std::string& token) {
    Analytics::SendEvent("OnLoggedInConflict", Json::MakeObject({{"PlayerId", playerId},
                                                                 {"PlayfabId", currentId},
                                                                 {"Token", TokenMark(token)},
                                                                 {"ActiveServer", ServerRegistry::ActiveServer().Name},
                                                                 {"PinnedServer", ServerRegistry::PinnedServer()}}));
}

// The stored id stays as it was, and the profile logs in under it. The saver gets an empty token
// in place of the one that came with the other player's id.
void ResolveConflict(const std::string& playerId, const std::string& currentId, const std::string& token) {
    playerIdConflict = true;
    if (currentProfile) {
        currentProfile->LoginToServer(currentId, token);
    }
    PlayerProfileSaver::EnableSaveToCloud(currentId, {});
    Log::Error("[OnLoggedIn] Conflict: server returned " + playerId + ", keeping current " + currentId);
    // The strings are captured by value, since the callback may run after the references have
    // gone. The event is sent only when the restore fails.
    AccountSwitcher::TryRestoreAccountServer(currentId, [playerId, currentId, token](bool restored) {
        if (!restored) {
            SendConflictEvent(playerId, currentId, token);
        }
    });
}

// Unlike a relink, this keeps the profile object, logs it in under the new id and raises no event.
void AdoptLogin(const std::string& playerId, const std::string& currentId, const std::string& token) {
    Log::Info("[OnLoggedIn] Setting PlayfabId from " + currentId + " to " + playerId);
    playerIdConflict = false;
    IGetCurrentPlayer::SetPlayfabId(playerId);
    if (currentProfile) {
        currentProfile->LoginToServer(playerId, token);
    }
    PlayerProfileSaver::EnableSaveToCloud(playerId, token);
    PinActiveServerFor(playerId);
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
    // The local id is not passed to analytics as a user.
    if (!IsLocal()) {
        Analytics::SetUserId(PlayfabId());
    }
}

bool IGetCurrentPlayer::PlayerIdConflict() {
    return playerIdConflict;
}

Event<const std::string&, const std::string&, const std::string&>& IGetCurrentPlayer::OnPlayerIdChanged() {
    return onPlayerIdChanged;
}

bool IGetCurrentPlayer::OnLoggedIn(const std::string& playerId, const std::string& token,
                                   const std::string& relinkFromPlayerId, bool ignoreIfNotMatched) {
    // Read before any branch changes the preference, as the branches need the old id.
    const std::string current = PlayfabId();
    Log::Info(Format("[OnLoggedIn] playerId={0}, currentPlayfabId={1}, relinkFromPlayerId={2}, ignoreIfNotMatched={3}",
                     playerId, current, relinkFromPlayerId, ignoreIfNotMatched));
    if (!relinkFromPlayerId.empty() && relinkFromPlayerId == current) {
        Relink(relinkFromPlayerId, playerId, token);
        return true;
    }
    // With A stored and B returned, ignoreIfNotMatched makes this a conflict, the one outcome that
    // returns false. Without that flag, or with a local or empty id stored, B is adopted.
    if (playerId != current && !IsLocal() && !current.empty() && ignoreIfNotMatched) {
        ResolveConflict(playerId, current, token);
        return false;
    }
    AdoptLogin(playerId, current, token);
    return true;
}

void IGetCurrentPlayer::Deinit() {
    if (currentProfile) {
        currentProfile->Deinit();
    }
}

}
