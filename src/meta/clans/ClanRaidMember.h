#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// One member's standing in the clan raid, as "raid/get" sends it.
struct ClanRaidMember {
    std::string Id;             ///< The player id.
    std::vector<float> Bosses;  ///< By boss: the share of its health the member removed; 1 is a whole boss.
    std::int32_t Levels = 0;    ///< Campaign levels won since the raid began.
};

}
