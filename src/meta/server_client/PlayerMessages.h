#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The bodies of the player and hero groups, but for the public cards, which come with the players service.

/// "player/setemail"
struct SetEmailRequest {
    std::string Email;
};

/// The reply of "player/update".
struct UpdatePlayerInfoResponse {
    std::string Ban;         ///< The suspect flags the server holds.
    std::string IgnoredBan;  ///< Flags to ignore.
    std::int32_t Likes = 0;  ///< Applied when above 0.
};

/// "player/get" and "hero/get".
struct PlayersRequest {
    std::vector<std::string> Ids;
};

/// A key with its value.
struct KeyValueRequest {
    std::string Key;
    std::string Value;
};

/// The reply of "hero/get": per player id, the published hero as JSON text.
struct HeroesResponse {
    std::vector<KeyValueRequest> Heroes;
};

/// "player/delete": the id of the account to delete.
struct ClanDeleteRequest {
    std::string Id;
};

}
