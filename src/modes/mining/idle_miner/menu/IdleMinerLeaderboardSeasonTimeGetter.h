#pragma once

#include "meta/leagues/LeagueConfig.h"

namespace game {

/// The season of the idle-miner leaderboard: the profile's idle-miner event, a season a launch.
class IdleMinerLeaderboardSeasonTimeGetter final : public LeaderboardSeasonGetter {
public:
    LeagueConfig::ILeaderboardSeason* Get(PlayerProfile& profile) override;
};

}
