#pragma once

#include "meta/leagues/LeagueConfig.h"

namespace game {

/// The season of the maze leaderboard: the profile's maze event, a season a launch; the score is the hero's maze level.
class MazeLeaderboardSeasonTimeGetter final : public LeaderboardSeasonGetter {
public:
    LeagueConfig::ILeaderboardSeason* Get(PlayerProfile& profile) override;
};

}
