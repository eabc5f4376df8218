/*
 * Describes the campaign settings to the reflection layer, rejects content that lacks its rewards
 * or levels, and tells from a level's number whether its win is reported.
 */
#include "meta/campaign/main_chain/MainChainConfig.h"

#include "battle/runtime/arena/LevelsConfig.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/menu/MainMenuBattleConfig.h"
#include "meta/rewards/generators/LevelsRewardConfig.h"

#include <algorithm>

namespace game {

DESCRIBE(MainChainConfig::AppslayerEventsConfig) {
    FIELD(TutorialCompleted);
    FIELD(Levels);
    FIELD(Steps);
}

DESCRIBE(MainChainConfig, Asset) {
    FIELD(MainMenuBattle);
    FIELD(Rewards);
    FIELD(Levels);
    FIELD(CompletedLevelsHistorySize);
    FIELD(AppslayerEvents);
}

bool MainChainConfig::AppslayerEventsConfig::ShouldSendLevelCompleted(int level) const {
    if (Steps.empty()) {
        return false;
    }
    const auto above = std::find_if(Levels.begin(), Levels.end(), [level](int threshold) { return threshold > level; });
    const int index = above == Levels.end() ? 0 : static_cast<int>(above - Levels.begin());
    // With Levels {10, 50} and Steps {1, 5}, level 7 takes step 1, level 10 already takes step 5,
    // and level 60 returns to index 0. The clamp covers a Steps list shorter than Levels.
    const int step = Steps[std::clamp(index, 0, static_cast<int>(Steps.size()) - 1)];
    return step != 0 && level % step == 0;
}

void MainChainConfig::CheckContent() const {
    if (!Rewards || !Levels) {
        Throw("The main campaign needs its Rewards and Levels");
    }
    if (CompletedLevelsHistorySize < 0) {
        Throw("CompletedLevelsHistorySize cannot be negative");
    }
}

}
