#pragma once

#include "meta/leagues/LeagueConfig.h"

namespace game {

/// The season of the archer leaderboard: the profile's archer event, a season a launch.
class ArcherLeaderboardSeasonTimeGetter final : public LeaderboardSeasonGetter {
public:
    LeagueConfig::ILeaderboardSeason* Get(PlayerProfile& profile) override;
};

}
