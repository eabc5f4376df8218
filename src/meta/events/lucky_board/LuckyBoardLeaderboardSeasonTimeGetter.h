#pragma once

#include "meta/leagues/LeagueConfig.h"

namespace game {

/// The season of the lucky-board leaderboard: the profile's lucky board, a season a launch.
class LuckyBoardLeaderboardSeasonTimeGetter final : public LeaderboardSeasonGetter {
public:
    LeagueConfig::ILeaderboardSeason* Get(PlayerProfile& profile) override;
};

}
