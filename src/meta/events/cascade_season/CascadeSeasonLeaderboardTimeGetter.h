#pragma once

#include "meta/leagues/LeagueConfig.h"

namespace game {

/// The season of the cascade season leaderboard: the profile's cascade season event.
class CascadeSeasonLeaderboardTimeGetter final : public LeaderboardSeasonGetter {
public:
    LeagueConfig::ILeaderboardSeason* Get(PlayerProfile& profile) override;
};

}
