#pragma once

#include "engine/reflect/Asset.h"

#include <cstdint>
#include <string>

namespace game {

enum class LeaderboardType : std::int32_t;

/// The sizes of a league's tables.
class LeagueConfig final : public Asset {
public:
    static constexpr const char* AssetName = "LeagueConfig";

    int PlayersInGroup = 50;  ///< Rows of a league table.
    int PlayersAround = 5;    ///< Rows around the player's own.

    static Ref<LeagueConfig> Get();
};

/// The player's leagues. For now only the record of one league table exists, which the leaderboard requests fill.
// TODO(feature): the league component with its seasons, buckets and season-end rewards.
class LeagueComponent final {
public:
    /// The player's standing in one league leaderboard.
    class Leaderboard final : public virtual Object {
    public:
        int League = 0;
        int Index = 0;
        int Bucket = 0;
        LeaderboardType Id{};
        int Score = 0;
        int Place = 0;
        int LastSeenPlace = 0;

        /// The type's name, which is also the leaderboard's name on the server.
        std::string Name() const;
    };
};

}
