#pragma once

#include "meta/leagues/LeagueConfig.h"

namespace game {

/// The season of the survival leaderboard: the profile's survival event, a season a launch.
class SurvivalLeaderboardSeasonTimeGetter final : public LeaderboardSeasonGetter {
public:
    LeagueConfig::ILeaderboardSeason* Get(PlayerProfile& profile) override;
};

}
