/*
 * Returns the address of the profile's own archer event as the season, so the caller does not own
 * it.
 */
#include "meta/events/archer/ArcherLeaderboardSeasonTimeGetter.h"

#include "engine/reflect/Describe.h"
#include "meta/events/archer/ArcherComponent.h"

namespace game {

DESCRIBE(ArcherLeaderboardSeasonTimeGetter, LeaderboardSeasonGetter) {}

LeagueConfig::ILeaderboardSeason* ArcherLeaderboardSeasonTimeGetter::Get(PlayerProfile& profile) {
    return &profile.Archer();
}

}
