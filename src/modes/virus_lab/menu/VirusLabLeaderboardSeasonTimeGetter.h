#pragma once

#include "meta/leagues/LeagueConfig.h"

namespace game {

/// The season of the lab leaderboard: the profile's lab event, a season a run.
class VirusLabLeaderboardSeasonTimeGetter final : public LeaderboardSeasonGetter {
public:
    LeagueConfig::ILeaderboardSeason* Get(PlayerProfile& profile) override;
};

}
