#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The bodies of the raid group.

/// "raid/get": the clan's id.
struct GetRaidRequest {
    std::string Id;
};

/// A member's contribution to the raid.
struct ClanRaidMember {
    std::string Id;
    std::vector<float> Bosses;
    std::int32_t Levels = 0;
};

/// The reply of "raid/get".
struct RaidResponse {
    std::string Id;
    std::int32_t Index = 0;
    std::int32_t Timestamp = 0;
    std::vector<ClanRaidMember> Members;
};

/// "raid/result"
struct RaidResultRequest {
    std::string Id;          ///< The clan's id.
    std::int32_t Index = 0;  ///< Not filled by the client.
    std::int32_t Timestamp = 0;
    std::int32_t Levels = 0;
    std::vector<float> HP;  ///< Damage per boss since the last report.
};

}
