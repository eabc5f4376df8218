#pragma once

#include "engine/object/Handle.h"

#include <string>

namespace game {

class PlayerProfile;

/// What the server client needs to know of the player: the stored current player id, a profile's id and level, and
/// the device's identifier.
namespace CurrentPlayerId {

/// The id of a player who never logged in.
constexpr const char* LocalId = "Local";

/// The current player id kept on the device; "Local" until the first login.
std::string Stored();
std::string OfProfile(const PlayerProfile& profile);
/// The main-campaign level of the profile, else of the current one; -1 when there is none.
int MainChainLevel(const Handle<PlayerProfile>& profile);
/// The device's random identifier, kept in the credential store.
std::string DeviceId();
/// Hands a login to the current-player holder; false when it refuses it for the player on this device.
bool ApplyLogin(const std::string& playerId, const std::string& token, const std::string& relinkFromPlayerId,
                bool ignoreIfNotMatched);
/// Tells the cloud save that a login brought a new token.
void OnLoginTokenUpdated(const std::string& token);

}

}
