#pragma once

#include "engine/reflect/Asset.h"
#include "engine/render/Sprite.h"
#include "meta/leagues/LeagueRewardsConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class LeagueComponent;
class LeaderboardSeasonGetter;
class PlayerProfile;
enum class LeaderboardType : std::int32_t;

/// The season leaderboards the profile keeps, the leaderboard each statistic feeds, the sizes of a league table, the
/// league icons and the server answers to forget before a score goes out.
class LeagueConfig final : public Asset {
public:
    static constexpr const char* AssetName = "LeagueConfig";

    /// Defined beside the league component, whose records it rolls over.
    class ILeaderboardSeason;

    /// One season leaderboard: its token, its season source and its rewards.
    struct LeaderboardConfig {
        Ref<Sprite> TokenIcon;
        LeaderboardType Type{};
        Ref<LeaderboardSeasonGetter> Season;  ///< None: the board never rolls over or reports.
        Ref<LeagueRewardsConfig> Rewards;
        std::string HeaderLocalization;  ///< The board's title key.
    };

    std::vector<LeaderboardType> MapToStatisticsTypes;  ///< By statistic type; None for no board.
    int PlayersInGroup = 50;                            ///< Rows asked for when a league table is fetched.
    int PlayersAround = 5;                              ///< Rows around the player's own.
    std::vector<std::string> ServerRequestForResetCache;
    int LeagueCount = 1;
    std::vector<Ref<Sprite>> LeagueIcons;  ///< By league, the index clamped; also the rank icons.
    std::vector<LeaderboardConfig> Leaderboards;

    static Ref<LeagueConfig> Get();

    /// The first board of the type; none when none is configured.
    const LeaderboardConfig* FindLeaderboard(LeaderboardType type) const;
    Ref<Sprite> GetLeagueIcon(int league) const;
};

/// Finds the season of a leaderboard in a profile: each event with a board has its own.
class LeaderboardSeasonGetter : public virtual Object {
public:
    /// None when the profile runs no such season.
    virtual LeagueConfig::ILeaderboardSeason* Get(PlayerProfile& profile) = 0;
};

}
