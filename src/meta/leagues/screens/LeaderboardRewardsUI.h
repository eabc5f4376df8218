#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace game {

class LeaderboardRewardsElementUI;
class LeagueRewardsConfig;
class TabBarUI;

/// A league leaderboard's reward table: a tab per league and a row per place range, the player's own lit.
class LeaderboardRewardsUI final : public BehaviourWithPlayerProfile {
public:
    Handle<TabBarUI> LeagueTab;                                 ///< Optional.
    std::vector<Handle<LeaderboardRewardsElementUI>> Elements;  ///< The first is the template of further rows.
    int CurrentPlace = 0;                                       ///< The player's, from 0.
    int CurrentLeague = 0;                                      ///< The player's.
    int League = 0;                                             ///< The one shown.
    Ref<LeagueRewardsConfig> Rewards;

    void Init(int league, int place, Ref<LeagueRewardsConfig> rewards);
    void Refresh();
    void SelectLeague(int index);

private:
    void WhenCreated() override;
};

}
