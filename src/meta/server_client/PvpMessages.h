#pragma once

#include "meta/server_client/MailLeaderboard.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The bodies of the PvP group.

/// "pvp/info"
struct PvpRequest {
    std::int32_t League = 0;
    std::int32_t Level = 0;
    std::int32_t Power = 0;
    std::int32_t Timestamp = 0;  ///< The time of the last PvP reward received.
};

/// The group's ranking, the player's battles and the rewards due.
struct PvpResponse {
    /// A row of the ranking, best first.
    struct Member {
        std::string Id;
        std::int32_t Score = 0;
    };

    /// One of the player's battles, oldest first.
    struct Record {
        std::string Id;
        std::int32_t Points = 0;
    };

    /// A finished period's reward.
    struct Reward {
        std::int32_t Arena = 0;
        std::int32_t Place = 0;
        std::int32_t Timestamp = 0;
        bool Daily = false;
        std::int32_t Points = 0;
        std::int32_t Players = 0;
        std::vector<MailLeaderboard::Entry> Board;
    };

    std::int32_t Place = 0;
    std::int32_t Timestamp = 0;  ///< The group's period.
    std::vector<Member> Members;
    std::vector<Record> Records;
    std::vector<Reward> Rewards;
};

/// "pvp/opponents"
struct PvpOpponentsRequest {
    std::int32_t Power = 0;
    std::vector<std::string> Ignore;  ///< Opponents already defeated.
};

/// The reply of "pvp/opponents".
struct PvpOpponentsResponse {
    /// A player to fight.
    struct Opponent {
        /// The score change on a win and on a loss.
        struct Change {
            std::int32_t Win = 0;
            std::int32_t Lose = 0;
        };

        std::string Id;
        std::int32_t Place = 0;
        std::int32_t Power = 0;
        std::int32_t Score = 0;
        Change Me;
        Change Opp;
    };

    std::vector<Opponent> Opponents;
};

/// "pvp/result"
struct PvpResultRequest {
    std::string Id;  ///< The opponent.
    bool Win = false;
    std::int32_t PlaceDiff = 0;
};

}
