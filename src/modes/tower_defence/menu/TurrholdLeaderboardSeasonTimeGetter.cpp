/*
 * Gives the leaderboard the profile's own event object as its season; the pointer refers into the
 * profile, not to a copy.
 */
#include "modes/tower_defence/menu/TurrholdLeaderboardSeasonTimeGetter.h"

#include "engine/reflect/Describe.h"
#include "modes/tower_defence/state/TurrholdComponent.h"

namespace game {

DESCRIBE(TurrholdLeaderboardSeasonTimeGetter, LeaderboardSeasonGetter) {}

LeagueConfig::ILeaderboardSeason* TurrholdLeaderboardSeasonTimeGetter::Get(PlayerProfile& profile) {
    return &profile.Turrhold();
}

}
