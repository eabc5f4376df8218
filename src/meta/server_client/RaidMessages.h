#pragma once

#include "meta/clans/ClanRaidMember.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The bodies of the raid group.

/// "raid/get": the clan's id.
struct GetRaidRequest {
    std::string Id;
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
