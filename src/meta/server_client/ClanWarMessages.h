#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The clan war bodies that stand alone; the map and its season come with the clan war, and the attack records with
// the services (services/ClanWarRecordsResponse.h).

/// "clanwar/get"
struct ClanWarGetRequest {
    std::int32_t Season = 0;
    std::int32_t Timestamp = 0;
    std::int32_t Rating = 0;
    std::int64_t Power = 0;
    bool ReadOnly = false;  ///< Read the state without taking part.
};

/// "clanwar/moveto": a move on the map.
struct ClanWarRequest {
    std::int32_t Season = 0;
    std::string PlayerId;
    std::int32_t Object = 0;
    std::int32_t Point = 0;
    bool Win = false;
    float BossHp = 0.0f;
};

}
