#pragma once

#include "meta/leagues/LeagueConfig.h"

namespace game {

/// The season of the frontier leaderboard: the profile's frontier event, a season a launch.
class FrontierLeaderboardSeasonTimeGetter final : public LeaderboardSeasonGetter {
public:
    LeagueConfig::ILeaderboardSeason* Get(PlayerProfile& profile) override;
};

}
