/*
 * Turns the current stage of the current arena into what a fight needs: landscape and spawn names,
 * an arena config with scaled enemies, and the rewards. CreateArenaInfo is the common base, used
 * both to load the spawn config and to build the arena config. The stage index comes from the
 * saved component, and a missing arena or stage gives empty names and plain power instead of a
 * failure. The last methods report stage costs and spent coins for the power assist, which
 * receives this object in GetArenaConfig.
 */
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/arena/ArenaFeatureConfig.h"
#include "battle/runtime/arena/BattleType.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "meta/campaign/bridge/ArenaGeneratorComponent.h"
#include "meta/events/PowerAssistConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "modes/tower_defence/runtime/RewardsByStage.h"
#include "modes/tower_defence/runtime/TurrholdArenaRef.h"
#include "modes/tower_defence/runtime/TurrholdBattle.h"
#include "modes/tower_defence/runtime/TurrholdStage.h"
#include "modes/tower_defence/state/TurrholdComponent.h"
#include "modes/tower_defence/state/TurrholdConfig.h"

namespace game {

int TurrholdBattle::CurrentStageIndex() const {
    return Component ? Component->CurrentStage() : 0;
}

Ref<TurrholdArenaRef> TurrholdBattle::CurrentArena() const {
    if (!Config || !Component) {
        return {};
    }
    return Config->GetCurrentArena(Component->ActivatedNum());
}

// An empty spawn name marks a missing stage, and LoadSpawnConfigForCurrentStage relies on that.
// The mode's feature ids come first and those of the spawn config are appended, without removing
// duplicates.
ArenaInfo TurrholdBattle::CreateArenaInfo() const {
    ArenaInfo info;
    const Ref<TurrholdArenaRef> arena = CurrentArena();
    const Ref<TurrholdStage> stage = arena ? arena->GetStage(CurrentStageIndex()) : nullptr;
    info.Landscape = arena ? arena->LandscapeName : std::string();
    info.Spawn = stage ? stage->SpawnConfigName : std::string();
    info.FeatureIds = Config->ArenaFeatureIds;
    const Ref<SpawnConfig> spawn = info.Spawn.empty() ? nullptr : info.LoadSpawn();
    if (!spawn) {
        return info;
    }
    for (const Ref<ArenaFeatureConfig>& feature : spawn->Features) {
        if (feature) {
            info.FeatureIds.emplace_back(feature->Id());
        }
    }
    return info;
}

Ref<SpawnConfig> TurrholdBattle::LoadSpawnConfigForCurrentStage() const {
    const ArenaInfo info = CreateArenaInfo();
    return info.Spawn.empty() ? nullptr : info.LoadSpawn();
}

Ref<ArenaConfig> TurrholdBattle::GetArenaConfig() const {
    const Ref<TurrholdArenaRef> arena = CurrentArena();
    ArenaInfo info = CreateArenaInfo();
    const Ref<TurrholdStage> stage = arena ? arena->GetStage(CurrentStageIndex()) : nullptr;
    const float power = Config->PowerAssist.GetPower(*this, CurrentStageIndex());
    // The assist's power is multiplied by the stage's own scales. With power 1.5, an HpScale of 2
    // and a DamageScale of 0.8, health is scaled by 3 and damage by 1.2; bosses get the same
    // values as ordinary enemies.
    const float health = stage ? power * stage->HpScale : power;
    const float damage = stage ? power * stage->DamageScale : power;

    ArenaConfig::ScaleConfig scale;
    scale.Amount = Config->SpawnAmountScale;
    scale.SpawnIntervalScale = Config->SpawnInterval;
    scale.KeepProcessDuration = Config->SpawnKeepDuration;
    scale.Hp = health;
    scale.BossHp = health;
    scale.Damage = damage;
    scale.BossDamage = damage;
    scale.Power = 0.0f;
    scale.PowerUI = 0.0f;

    // The mode grants its rewards itself, so the battle engine gives none at the end.
    auto noRewards = [](Battle&) { return std::vector<Ref<IDroppedReward>>{}; };
    const Ref<ArenaConfig> config =
        Profile()->ArenaGenerator().CreateArena(BattleType::Turrhold, {info}, scale, noRewards);
    for (ArenaInfo& created : config->Infos) {
        created.Background.clear();
    }
    const Ref<RewardsByStage> rewards = Config->GetRewardsForStage(CurrentStageIndex());
    // This reward is only for show in the wave list; the rewards of the stage come from
    // CollectStageRewards.
    FillWaveReward(*config, rewards ? rewards->GetVisualReward() : nullptr);
    config->DamageEffectsCountOverride = Config->DamageEffectsCount;
    return config;
}

// Appends one empty entry per wave and puts the reward in the last. The main spawn counts as one
// wave, and extra spawns count only with MultiWaves set: extras of 2 and 3 waves give 6 entries,
// the sixth with the reward.
void TurrholdBattle::FillWaveReward(ArenaConfig& config, const Ref<IReward>& visualReward) {
    if (!visualReward) {
        return;
    }
    int waves = 1;
    const Ref<SpawnConfig> spawn = config.LoadMainSpawn();
    if (spawn && spawn->MultiWaves) {
        for (const Ref<ExtraSpawnConfig>& extra : spawn->ExtraSpawns) {
            waves += extra ? static_cast<int>(extra->Waves.size()) : 0;
        }
    }
    for (int i = 0; i < waves; ++i) {
        config.WaveRewards.push_back({});
    }
    // The list cannot be empty here, because the wave count starts at 1.
    config.WaveRewards.back() = {visualReward, false};
}

// Returns the configured list without granting anything; a stage with no entry gives an empty
// list.
std::vector<Ref<IReward>> TurrholdBattle::CollectStageRewards() const {
    const Ref<RewardsByStage> entry = Config ? Config->GetRewardsForStage(CurrentStageIndex()) : Ref<RewardsByStage>{};
    if (!entry) {
        return {};
    }
    return entry->Rewards;
}

// --- The power assist ---------------------------------------------------------------------------------------------

int TurrholdBattle::LevelCount() const {
    const Ref<TurrholdArenaRef> arena = CurrentArena();
    return arena ? arena->StageCount() : 0;
}

// An index outside the arena gives 0 instead of failing. With 10 stages, 0 to 9 are looked up,
// while -1 and 10 both return 0.
int TurrholdBattle::ExpectedSpentCoinAt(int index) const {
    const Ref<TurrholdArenaRef> arena = CurrentArena();
    if (!arena || index < 0 || index >= arena->StageCount()) {
        return 0;
    }
    return arena->Stages[static_cast<size_t>(index)]->ExpectedSpentCoin;
}

int TurrholdBattle::SpentCoins() const {
    return Component ? Component->ConsumedCoins() : 0;
}

}
