/*
 * Returns the address of the event in the profile passed in, which need not be the current
 * player's.
 */
#include "modes/mining/idle_miner/menu/IdleMinerLeaderboardSeasonTimeGetter.h"

#include "engine/reflect/Describe.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"

namespace game {

DESCRIBE(IdleMinerLeaderboardSeasonTimeGetter, LeaderboardSeasonGetter) {}

LeagueConfig::ILeaderboardSeason* IdleMinerLeaderboardSeasonTimeGetter::Get(PlayerProfile& profile) {
    return &profile.IdleMiner();
}

}
