/*
 * Returns the survival event of the profile passed in, not the current player's, as a pointer to
 * the object itself.
 */
#include "meta/events/survival/SurvivalLeaderboardSeasonTimeGetter.h"

#include "engine/reflect/Describe.h"
#include "meta/events/survival/SurvivalComponent.h"

namespace game {

DESCRIBE(SurvivalLeaderboardSeasonTimeGetter, LeaderboardSeasonGetter) {}

LeagueConfig::ILeaderboardSeason* SurvivalLeaderboardSeasonTimeGetter::Get(PlayerProfile& profile) {
    return &profile.Survival();
}

}
