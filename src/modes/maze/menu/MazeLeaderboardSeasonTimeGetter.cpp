/*
 * Hands out the maze event that lives in the given profile, not a new object, so the caller does
 * not own the result.
 */
#include "modes/maze/menu/MazeLeaderboardSeasonTimeGetter.h"

#include "engine/reflect/Describe.h"
#include "modes/maze/state/MazeComponent.h"

namespace game {

DESCRIBE(MazeLeaderboardSeasonTimeGetter, LeaderboardSeasonGetter) {}

LeagueConfig::ILeaderboardSeason* MazeLeaderboardSeasonTimeGetter::Get(PlayerProfile& profile) {
    return &profile.Maze();
}

}
