#pragma once

#include "meta/leagues/LeagueConfig.h"

namespace game {

/// The season of the tower-defence leaderboard: the profile's tower-defence event, a season a run.
class TurrholdLeaderboardSeasonTimeGetter final : public LeaderboardSeasonGetter {
public:
    LeagueConfig::ILeaderboardSeason* Get(PlayerProfile& profile) override;
};

}
