#pragma once

#include "engine/reflect/Asset.h"

#include <vector>

namespace game {

class LevelsConfig;
class LevelsRewardConfig;
class MainMenuBattleConfig;

/// The main campaign: its segments on the main screen, its rewards, its levels and its attribution milestones.
class MainChainConfig final : public Asset {
public:
    /// When the attribution service hears of progress.
    struct AppslayerEventsConfig {
        int TutorialCompleted = 0;  ///< The level whose win ends the tutorial.
        std::vector<int> Levels;    ///< Ascending thresholds.
        std::vector<int> Steps;     ///< The step of levels that applies below each threshold.

        /// Whether a level's win is reported: the step below the first threshold above it, and the first step
        /// beyond them all. A step of 0 never reports.
        bool ShouldSendLevelCompleted(int level) const;
    };

    Ref<MainMenuBattleConfig> MainMenuBattle;
    Ref<LevelsRewardConfig> Rewards;
    Ref<LevelsConfig> Levels;
    int CompletedLevelsHistorySize = 0;  ///< Earlier days kept in the daily history.
    AppslayerEventsConfig AppslayerEvents;

    void CheckContent() const;
};

}
