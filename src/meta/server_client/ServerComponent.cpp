/*
 * Keeps the handles that Init hands over and picks the source of the player id by whether a
 * profile is bound, so PlayfabId also works before Init.
 */
#include "meta/server_client/ServerComponent.h"

#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/CurrentPlayerId.h"
#include "meta/server_client/ServerConnection.h"

namespace game {

void ServerComponent::Init(ServerConnection& server, PlayerProfile& profile) {
    _server = server;
    _profile = profile;
}

std::string ServerComponent::PlayfabId() const {
    if (_profile) {
        return CurrentPlayerId::OfProfile(*_profile);
    }
    return CurrentPlayerId::Stored();
}

}
