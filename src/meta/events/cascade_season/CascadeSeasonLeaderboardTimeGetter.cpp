/*
 * Hands out the profile's own cascade season component as a leaderboard's season, by pointer, so
 * ownership stays with the profile.
 */
#include "meta/events/cascade_season/CascadeSeasonLeaderboardTimeGetter.h"

#include "engine/reflect/Describe.h"
#include "meta/events/cascade_season/CascadeSeasonComponent.h"

namespace game {

DESCRIBE(CascadeSeasonLeaderboardTimeGetter, LeaderboardSeasonGetter) {}

LeagueConfig::ILeaderboardSeason* CascadeSeasonLeaderboardTimeGetter::Get(PlayerProfile& profile) {
    return &profile.CascadeSeason();
}

}
