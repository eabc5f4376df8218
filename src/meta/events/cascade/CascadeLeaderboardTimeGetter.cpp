/*
 * Passes out the address of the profile's own cascade component, so the season remains the
 * profile's and the caller doesn't own it.
 */
#include "meta/events/cascade/CascadeLeaderboardTimeGetter.h"

#include "engine/reflect/Describe.h"
#include "meta/events/cascade/CascadeComponent.h"

namespace game {

DESCRIBE(CascadeLeaderboardTimeGetter, LeaderboardSeasonGetter) {}

LeagueConfig::ILeaderboardSeason* CascadeLeaderboardTimeGetter::Get(PlayerProfile& profile) {
    return &profile.Cascade();
}

}
