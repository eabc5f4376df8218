#pragma once

#include "meta/server_client/MailLeaderboard.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// The bodies of the league and hall-of-fame groups.

/// "league/bucket"
struct LeagueBucketRequest {
    std::string Name;  ///< The leaderboard type's name.
    std::int32_t League = 0;
    std::int32_t Season = 0;
    bool Ban = false;
    std::int32_t Timestamp = 0;  ///< The time of the last reward received.
};

/// The reply of "league/bucket".
struct LeagueBucketResponse {
    /// A finished season's result.
    struct Reward {
        std::int32_t Place = 0;
        std::int32_t Season = 0;
        std::int32_t Timestamp = 0;  ///< Unix seconds; newer than the last one received is granted.
        std::int32_t League = -1;    ///< -1: the leaderboard's own league.
        std::vector<MailLeaderboard::Entry> Board;
    };

    std::int32_t League = 0;
    std::int32_t Bucket = 0;
    std::int32_t SeasonBasket = -1;  ///< -1: none.
    std::vector<Reward> Rewards;
};

/// The hall of fame.
struct HallOfFameResponse {
    /// A season's winner.
    struct Record {
        std::int32_t Season = 0;
        std::string Id;
        std::string Name;
        std::int32_t Icon = 0;
        std::string ClanId;
        std::string Clan;
        std::int32_t ClanIcon = 0;
    };

    std::vector<Record> Clans;
    std::vector<Record> Players;
};

/// "halloffame/seasonwinners"
struct SeasonWinnersRequest {
    /// One leaderboard season.
    struct Item {
        std::string Name;
        std::int32_t Season = 0;
        std::int32_t Bucket = 0;
    };

    std::vector<Item> Items;
};

/// The reply of "halloffame/seasonwinners".
struct SeasonWinnersResponse {
    std::vector<HallOfFameResponse::Record> Players;
    std::vector<HallOfFameResponse::Record> Clans;
};

}
