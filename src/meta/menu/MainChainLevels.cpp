#include "meta/menu/MainChainLevels.h"

#include "app/level_run/LevelRun.h"
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/arena/LevelsConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Loop.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"

#include <algorithm>

namespace game {

namespace {

const LevelsConfig::LevelPreset& PresetOf(const LevelsConfig& catalogue, int level) {
    const int last = static_cast<int>(catalogue.LevelPresets.size()) - 1;
    return catalogue.LevelPresets.at(std::clamp(level - 1, 0, last));
}

}

int MainChainLevels::Level() {
    if (const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile()) {
        return profile->Prefs().GetInt(PrefsComponent::CampaignLevelKey, 1);
    }
    return Run().Level;
}

int MainChainLevels::LevelCount() {
    return static_cast<int>(Catalogue().LevelPresets.size());
}

LevelType MainChainLevels::GetLevelType(int level) {
    if (level < 1 || level > LevelCount()) {
        return LevelType::Common;
    }
    return PresetOf(Catalogue(), level).Type;
}

std::vector<ArenaInfo> MainChainLevels::GetArenaInfos(int level) {
    return PresetOf(Catalogue(), level).GetData();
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
    const int level = std::min(Level(), LevelCount());
    if (const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile()) {
        if (!profile->MainChain().StartLevel(GetArenaConfig(level), energy)) {
            return false;
        }
    }
    Loop::Post([level] { Run().Play(level); });
    return true;
}

/// The campaign's catalogue, which the battles of the level run are made from as well.
const LevelsConfig& MainChainLevels::Catalogue() {
    return *Assets::Require<LevelsConfig>("LevelsConfig");
}

LevelRun& MainChainLevels::Run() {
    if (!Battle::Config) {
        return LevelRun::Install();
    }
    return *Cast<LevelRun>(Battle::Config->Meta);
}

}
