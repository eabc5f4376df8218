#pragma once

#include "meta/server_client/services/PublicPlayerInfo.h"

#include <string>
#include <vector>

namespace game {

// The bodies of the player group that carry public cards.

/// "player/update": the player's own card, with the hero when it changed.
struct UpdatePlayerInfoRequest {
    std::string ClanId;  ///< Empty without a clan.
    std::string Ban;     ///< The suspect flags, sent only while the profile is flagged as a cheater.
    PublicPlayerInfo Info;
    std::string HeroInfo;  ///< The public hero as JSON text; empty when the update does not carry it.
};

/// The reply of "player/get": a card for every id asked.
struct PlayersResponse {
    std::vector<PublicPlayerInfo> Players;
};

}
