#pragma once

#include "meta/server_client/services/LeaderboardRequests.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class PlayerProfile;

/// The table that a reward mail shows: the final ranking of a finished season, as the server sends it.
struct MailLeaderboard {
    /// One row: a player with its final score and place.
    struct Entry {
        std::string Id;  ///< The player id.
        std::int32_t Score = 0;
        std::int32_t Place = 0;
    };

    /// The rows to show: each player's cached card, whose name may still be on its way, with the stored score and
    /// place.
    static std::vector<LeaderboardRequests::LeaderboardEntry> Build(const std::vector<Entry>& entries,
                                                                    PlayerProfile& profile);
};

}
