/*
 * Loads the league settings asset and answers look-ups on it: a board by its type and an icon by
 * league number.
 */
#include "meta/leagues/LeagueConfig.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "meta/leagues/LeagueComponent.h"
#include "meta/server_client/LeaderboardMessages.h"

#include <algorithm>

namespace game {

DESCRIBE(LeagueConfig::LeaderboardConfig) {
    FIELD(TokenIcon).Optional();
    FIELD(Type);
    FIELD(Season).Optional();
    FIELD(Rewards).Optional();
    FIELD(HeaderLocalization);
}

DESCRIBE(LeagueConfig, Asset) {
    FIELD(MapToStatisticsTypes);
    FIELD(PlayersInGroup);
    FIELD(PlayersAround);
    FIELD(ServerRequestForResetCache);
    FIELD(LeagueCount);
    FIELD(LeagueIcons);
    FIELD(Leaderboards);
}

Ref<LeagueConfig> LeagueConfig::Get() {
    return Assets::Load<LeagueConfig>(AssetName);
}

// The result points into Leaderboards, so it stays valid only while that vector is left unchanged;
// league records hold on to such pointers.
const LeagueConfig::LeaderboardConfig* LeagueConfig::FindLeaderboard(LeaderboardType type) const {
    const auto found = std::ranges::find(Leaderboards, type, &LeaderboardConfig::Type);
    return found == Leaderboards.end() ? nullptr : &*found;
}

Ref<Sprite> LeagueConfig::GetLeagueIcon(int league) const {
    if (LeagueIcons.empty()) {
        return nullptr;
    }
    // With three icons, league 7 gets icon 2 and league -1 gets icon 0. The empty check has to
    // come first, since std::clamp needs an upper bound that is not below the lower one.
    return LeagueIcons[std::clamp(league, 0, static_cast<int>(LeagueIcons.size()) - 1)];
}

}
