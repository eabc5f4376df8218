#pragma once

#include "meta/leagues/LeagueConfig.h"

namespace game {

/// The season of the cascade event's own leaderboard: the profile's cascade event, a season a launch.
class CascadeLeaderboardTimeGetter final : public LeaderboardSeasonGetter {
public:
    LeagueConfig::ILeaderboardSeason* Get(PlayerProfile& profile) override;
};

}
