#pragma once

#include "battle/runtime/arena/LevelPreset.h"
#include "core/components/lifetime/AssetIdCounter.h"
#include "meta/events/EventWithRewardsActiveByTimeConfig.h"
#include "meta/events/PowerAssistConfig.h"

#include <cstdint>
#include <vector>

namespace game {

class EventPackUI;
class HeroStatsFromMeta;
class IReward;
class ResourceFlyEffectConfig;
class RewardsList;
class SurvivalEquipConfig;
class SurvivalUI;
class UltimatesConfig;

/// The survival event: the base stats and ultimates of a run's hero, the coins, attempts and power assist of its wave
/// battles, the strip of stage rewards with its main reward packs, and the trader's entries and offers.
class SurvivalConfig final : public EventWithRewardsActiveByTimeConfig {
public:
    /// The strip of rewards earned by waves completed in one run, and the arenas the runs are fought on.
    struct StageData {
        std::vector<std::int32_t> Sequence;  ///< The order in which the screen lays the rewards out.
        RewardList Rewards;                  ///< Entry i: for i + 1 waves; the last stands for the main reward.
        float HPScale = 1.0f;
        float DamageScale = 1.0f;
        std::vector<LevelPreset> Levels;  ///< One an activation, in turn.

        /// Authoring: Sequence becomes a shuffle of the reward indices.
        void RefreshSeqence();
    };

    /// A trader offer laid out by hand.
    struct PresetRoll {
        std::vector<Ref<SurvivalEquipConfig>> Equip;
    };

    Ref<HeroStatsFromMeta> HeroStats;
    Ref<UltimatesConfig> Ultimates;
    Ref<Sprite> CoinsIcon;
    Ref<Sprite> CoinsBack;
    Ref<ResourceFlyEffectConfig> CoinsFlyEffect;
    Handle<SurvivalUI> UI;           ///< The event screen's template.
    Handle<EventPackUI> DiscountUI;  ///< The pack popup's template.
    std::int32_t StartCoins = 0;
    std::int32_t GemsPerCoinCompensation = 0;
    std::int32_t MaxAttempts = 0;
    std::int32_t AttemptReplenishTime = 0;  ///< Seconds per attempt.
    PowerAssistConfig PowerAssist;
    std::vector<Ref<RewardsList>> MainRewardPacks;
    StageData Stage;
    std::int32_t RollCount = 0;
    std::int32_t RerollPrice = 0;
    std::int32_t RerollTime = 0;  ///< Seconds between timed re-rolls.
    PresetRoll StartEquip;
    std::vector<PresetRoll> PresetRolls;
    AssetIdCounter Ids;
    std::vector<Ref<SurvivalEquipConfig>> AllEquip;

    /// The template's checks, then each level preset's, named "{name} level {index}".
    void OnPreprocessBuild() override;
    void Sync() {}
};

}
