#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The bodies of the leaderboard group.

/// The leaderboards; a body names one by its name.
enum class LeaderboardType : std::int32_t {
    None = -1,
    LuckyBoard = 0,
    RouletteWheel = 1,
    Cascade = 2,
    Maze = 3,
    CascadeSeason = 4,
    Survival = 5,
    IdleMiner = 6,
    Turrhold = 7,
    IdleMinerFog = 8,
    Frontier = 9,
    VirusLab = 10
};

/// "leaderboard/get"
struct LeaderboardRequest {
    std::string Id;        ///< The leaderboard's name.
    std::string PlayerId;  ///< Not filled by the client.
    std::int32_t From = 0;
    std::int32_t Count = 0;  ///< -1 asks for the player's own score.
    std::int32_t CountAroundPlayer = -1;
    bool Ban = false;
};

/// A leaderboard of chosen players.
struct LeaderboardForPlayersRequest {
    std::string Id;
    std::vector<std::string> Players;
    bool Ban = false;
};

/// One new score.
struct LeaderboardScore {
    std::string Id;
    std::int32_t Score = 0;
};

/// "leaderboard/report"
struct LeaderboardReportRequest {
    std::vector<LeaderboardScore> Scores;
};

/// One row of a leaderboard.
struct LeaderBoardRecord {
    std::string PlayfabId;
    std::int32_t Place = 0;
    std::int32_t Score = 0;
};

/// The reply of "leaderboard/get".
struct LeaderboardResponse {
    std::int32_t EndTimestamp = 0;  ///< Unix seconds at which the period ends.
    std::vector<LeaderBoardRecord> Records;
};

}
