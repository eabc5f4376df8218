/*
 * Returns the profile's own lab component as the season, so the caller gets a pointer it does not
 * own.
 */
#include "modes/virus_lab/menu/VirusLabLeaderboardSeasonTimeGetter.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/state/VirusLabComponent.h"

namespace game {

DESCRIBE(VirusLabLeaderboardSeasonTimeGetter, LeaderboardSeasonGetter) {}

LeagueConfig::ILeaderboardSeason* VirusLabLeaderboardSeasonTimeGetter::Get(PlayerProfile& profile) {
    return &profile.VirusLab();
}

}
