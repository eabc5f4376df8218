#pragma once

#include "battle/runtime/arena/LevelPreset.h"
#include "core/components/lifetime/AssetIdCounter.h"
#include "engine/math/Color.h"
#include "meta/events/EventWithRewardsActiveByTimeConfig.h"
#include "meta/events/PowerAssistConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class ArcherBattleSkillConfig;
class ArcherMetaSkillConfig;
class ArcherUI;
class EventPackUI;
class ResourceFlyEffectConfig;
class RewardsList;
class WeaponConfig;

/// The archer event: its schedule and packs (the timed event's), its coins and attempts, the ladders of stage battles
/// with their weapon, the rewards of the stages, the main-reward choices, the trader's slots and meta skills, and the
/// in-battle skills that the battle reads through its bridge.
class ArcherConfig final : public EventWithRewardsActiveByTimeConfig {
public:
    /// One battle of a ladder.
    struct StageData {
        float HPScale = 1.0f;
        float DamageScale = 1.0f;
        std::int32_t ExpectedSpentCoin = 0;  ///< Coins a player is expected to have spent on the trader by here.
        LevelPreset Level;

        void OnPreprocessBuild(const std::string& context) const;
    };

    /// The ladder of one activation: its weapon and its stages.
    struct StagesVariant {
        Ref<WeaponConfig> Weapon;
        std::vector<StageData> Stages;
    };

    /// The power labels of the event's screen.
    struct PowerDisplayConfig {
        std::int32_t PowerStart = 1000;
        std::int32_t PerCoin = 77;
        std::int32_t ColorThreshold = 20;  ///< Coins of difference before a side shows an advantage.
        Color NormalColor = {1, 1, 1, 1};
        Color AdvantageColor = {0, 1, 0, 1};
        Color DisadvantageColor = {1, 0, 0, 1};
    };

    /// A fixed offer of the trader: one skill a place, none leaves the place empty.
    struct PresetSkills {
        std::vector<Ref<ArcherMetaSkillConfig>> Skills;
    };

    Ref<Sprite> CoinsIcon;
    Ref<Sprite> CoinsBack;
    Ref<ResourceFlyEffectConfig> CoinsFlyEffect;
    Handle<ArcherUI> UI;             ///< The event screen's template.
    Handle<EventPackUI> DiscountUI;  ///< The pack popup's template.
    std::int32_t StartCoins = 0;     ///< Given at activation.
    std::int32_t GemsPerCoinCompensation = 0;
    std::int32_t MaxAttempts = 0;
    std::int32_t AttemptReplenishTime = 0;          ///< Seconds per refilled attempt.
    std::vector<Ref<RewardsList>> MainRewardPacks;  ///< One list of choices an activation, cycled.
    float CameraCornerOffset = 0.0f;
    std::vector<Ref<ArcherBattleSkillConfig>> BattleSkills;
    Ref<ArcherBattleSkillConfig> ExperienceBattleSkill;
    PowerAssistConfig PowerAssist;
    PowerDisplayConfig PowerDisplay;
    std::vector<Ref<RewardsList>> RewardsByStages;  ///< By stage index, clamped.
    std::vector<StagesVariant> StagesVariants;      ///< One ladder an activation, cycled.
    std::vector<std::int32_t> SlotPrices;           ///< One a trader slot; 0 or less opens the slot from the start.
    std::int32_t RollCount = 0;
    std::int32_t RerollPrice = 0;
    std::int32_t RerollTime = 0;  ///< Seconds between timed rerolls; at least 1.
    std::vector<PresetSkills> PresetRolls;
    AssetIdCounter MetaSkillIds;
    std::vector<Ref<ArcherMetaSkillConfig>> AllMetaSkills;

    /// The schedule's check, then the levels of every stage of every ladder; throws naming the asset.
    void OnPreprocessBuild() override;
    /// An authoring hook; nothing to do in the game.
    void SyncSkills() {}
    /// Refuses what the event cannot run on: no ladder, a ladder without stages, no main-reward pack, an empty
    /// stage reward list, a reroll time below 1.
    void CheckContent() const;
};

}
