/*
 * Answers the menus' questions about campaign levels and launches a level. The current level and
 * the generator come from the player's profile when there is one, and otherwise from the run
 * object that the battle configuration holds. The level count and the call that plays a level go
 * to the run in both cases. StartLevel ties this together: it settles the level, lets the
 * profile's campaign accept or refuse the arena configuration, and only then posts the battle.
 */
#include "meta/menu/MainChainLevels.h"

#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/arena/LevelsConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Loop.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/main_chain/MainLevelGeneratorComponent.h"
#include "meta/menu/IMainChainRun.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

#include <algorithm>

namespace game {

namespace {

/// The profile's generator once the game has loaded; the level run's before.
MainLevelGeneratorComponent& Generator(IMainChainRun& run) {
    if (const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile()) {
        return profile->MainLevelGenerator();
    }
    return run.Generator();
}

}

int MainChainLevels::Level() {
    if (const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile()) {
        return profile->MainChain().Level();
    }
    return Run().MainChainLevel();
}

int MainChainLevels::LevelCount() {
    return Run().LevelCount();
}

LevelType MainChainLevels::GetLevelType(int level) {
    if (level < 1 || level > LevelCount()) {
        return LevelType::Common;
    }
    return Generator(Run()).GetLevelType(level);
}

std::vector<ArenaInfo> MainChainLevels::GetArenaInfos(int level) {
    // With 40 levels, level 45 asks the generator for 40 and level 0 asks for 1. The clamp needs a
    // count of at least 1.
    return Generator(Run()).GetLevel(std::clamp(level, 1, LevelCount()));
}

Ref<ArenaConfig> MainChainLevels::GetArenaConfig(int level) {
    const Ref<ArenaConfig> config = New<ArenaConfig>();
    config->BattleType = BattleType::Main;
    config->Infos = GetArenaInfos(level);
    config->Drop.MainChainLevel = level;
    config->Features->MainChainLevel = level;
    for (const ArenaInfo& arena : config->Infos) {
        config->Features->ApplyFeatures(arena.FeatureIds);
    }
    return config;
}

/// The campaign pays the level's energy. A button's action runs amid the objects that the load destroys, so the
/// battle starts on the next frame.
bool MainChainLevels::StartLevel(int energy) {
    const int level = std::clamp(Level(), 1, LevelCount());
    if (const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile()) {
        // Without a profile this step is skipped, and the level starts with no energy taken.
        if (!profile->MainChain().StartLevel(GetArenaConfig(level), energy)) {
            return false;
        }
    }
    // The level is captured by value because the callback outlives this call; the run is looked up
    // again when the callback fires.
    Loop::Post([level] { Run().Play(level); });
    return true;
}

IMainChainRun& MainChainLevels::Run() {
    // A configuration that is already set stays in force, with its own handler.
    if (!Battle::Config) {
        Battle::SetConfig(Assets::Require<BattleConfig>("BattleConfig"));
    }
    return *Cast<IMainChainRun>(Battle::Config->Meta);
}

}
