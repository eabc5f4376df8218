/*
 * Hands the leaderboard the given profile's own frontier component as its season, not the one from
 * FrontierComponent::Current.
 */
#include "meta/events/frontier/menu/FrontierLeaderboardSeasonTimeGetter.h"

#include "engine/reflect/Describe.h"
#include "meta/events/frontier/FrontierComponent.h"

namespace game {

DESCRIBE(FrontierLeaderboardSeasonTimeGetter, LeaderboardSeasonGetter) {}

LeagueConfig::ILeaderboardSeason* FrontierLeaderboardSeasonTimeGetter::Get(PlayerProfile& profile) {
    return &profile.Frontier();
}

}
