#pragma once

#include <cstdint>
#include <string>

namespace game {

/// The table that a reward mail shows: the final ranking of a finished season, as the server sends it.
struct MailLeaderboard {
    /// One row: a player with its final score and place.
    struct Entry {
        std::string Id;  ///< The player id.
        std::int32_t Score = 0;
        std::int32_t Place = 0;
    };
};

}
