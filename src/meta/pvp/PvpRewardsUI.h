#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace game {

class PvpRewardsElementUI;
class TabBarUI;

/// The arena's reward tables: a tab per league, and the daily or the season table.
class PvpRewardsUI final : public BehaviourWithPlayerProfile {
public:
    Handle<TabBarUI> ArenaTab;
    Handle<TabBarUI> RewardsTab;
    std::vector<Handle<PvpRewardsElementUI>> Elements;  ///< The first is the template of further rows.
    int Arena = 0;

    /// Whether the daily table is shown; kept for the rest of the run.
    static inline bool Daily = true;

    void SelectArena(int index);
    void SelectDay(int index);
    void Refresh();

private:
    void WhenCreated() override;
};

}
