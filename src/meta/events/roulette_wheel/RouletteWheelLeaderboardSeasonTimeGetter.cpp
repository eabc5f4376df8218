/*
 * Offers the player's own wheel component as the leaderboard season; the profile keeps ownership,
 * so callers must not delete it.
 */
#include "meta/events/roulette_wheel/RouletteWheelLeaderboardSeasonTimeGetter.h"

#include "engine/reflect/Describe.h"
#include "meta/events/roulette_wheel/RouletteWheelComponent.h"

namespace game {

DESCRIBE(RouletteWheelLeaderboardSeasonTimeGetter, LeaderboardSeasonGetter) {}

LeagueConfig::ILeaderboardSeason* RouletteWheelLeaderboardSeasonTimeGetter::Get(PlayerProfile& profile) {
    return &profile.RouletteWheel();
}

}
