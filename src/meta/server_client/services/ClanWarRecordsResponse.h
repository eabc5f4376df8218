#pragma once

#include "meta/server_client/services/LeaderboardRequests.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class PlayerProfile;

/// The reply of "clanwar/getrecords": the attacks of the clan war, from which its leaderboard is counted.
struct ClanWarRecordsResponse {
    /// One attack.
    struct Record {
        std::string Player;
        std::string Opponent;
        bool Win = false;
        std::int32_t ObjectId = 0;
        std::int32_t Points = 0;
        std::int32_t Timestamp = 0;
    };

    std::vector<Record> Records;

    /// The "ClanWar" leaderboard: one row a player with the sum of its attacks' points, best first and placed from
    /// 0; the profile's own row is the player row. The cards are those the profile's players service keeps.
    static Ref<LeaderboardRequests::Leaderboard> CreateLeaderboard(const std::vector<Record>& records,
                                                                   PlayerProfile& profile);
};

}
