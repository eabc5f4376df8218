#pragma once

#include "meta/leagues/LeagueConfig.h"

namespace game {

/// The season of the roulette-wheel leaderboard: the profile's roulette wheel, a season a launch.
class RouletteWheelLeaderboardSeasonTimeGetter final : public LeaderboardSeasonGetter {
public:
    LeagueConfig::ILeaderboardSeason* Get(PlayerProfile& profile) override;
};

}
