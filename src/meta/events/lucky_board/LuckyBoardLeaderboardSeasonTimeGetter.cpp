/*
 * Gives the profile's own lucky board as the season; the profile keeps ownership, so callers must
 * not delete the pointer.
 */
#include "meta/events/lucky_board/LuckyBoardLeaderboardSeasonTimeGetter.h"

#include "engine/reflect/Describe.h"
#include "meta/events/lucky_board/LuckyBoardComponent.h"

namespace game {

DESCRIBE(LuckyBoardLeaderboardSeasonTimeGetter, LeaderboardSeasonGetter) {}

LeagueConfig::ILeaderboardSeason* LuckyBoardLeaderboardSeasonTimeGetter::Get(PlayerProfile& profile) {
    return &profile.LuckyBoard();
}

}
