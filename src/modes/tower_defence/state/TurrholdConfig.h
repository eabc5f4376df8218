#pragma once

#include "meta/events/EventWithRewardsActiveByTimeConfig.h"
#include "meta/events/PowerAssistConfig.h"
#include "modes/tower_defence/runtime/RewardsByStage.h"
#include "modes/tower_defence/runtime/TurrholdArenaRef.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class DropItemConfig;
class EventPackUI;
class IUnitAction;
class IUnitComponentCreator;
class MetaResourceTurrholdCoinConfig;
class ResourceFlyEffectConfig;
class TurrholdBaseDeathConfig;
class TurrholdBaseTooltipConfig;
class TurrholdEquipmentConfig;
class TurrholdSpendConfig;
class TurrholdTowersConfig;
class VictoryFlowConfig;

/// The tower-defence event: its schedule and packs (the timed event's), the coins of a run, the arenas with their
/// stages and the rewards by stage, the hero's equipment, the towers, the bases and the timing of its flows.
class TurrholdConfig final : public EventWithRewardsActiveByTimeConfig {
public:
    std::int32_t StartCoins = 0;                        ///< Event coins granted at activation.
    std::int32_t GemsPerCoinCompensation = 0;           ///< Gems mailed per unspent coin at the end; 0 mails nothing.
    std::int32_t NotificationCoinsCount = 10;           ///< The badge shows from this balance on.
    Ref<MetaResourceTurrholdCoinConfig> CoinsResource;  ///< The wallet's resource of the coins.
    Ref<Sprite> CoinsIcon;
    Ref<Sprite> CoinsBack;
    Ref<ResourceFlyEffectConfig> CoinsFlyEffect;
    Handle<EventPackUI> DiscountUI;                   ///< The discount pack popup's template.
    Ref<DropItemConfig> StageRewardDrop;              ///< Dropped in the arena after a won battle.
    std::vector<Ref<DropItemConfig>> BackLayerDrops;  ///< Drawn on the back sorting layer.
    std::string BackLayerName = "Back";
    std::int32_t BackLayerOrder = 150;
    std::vector<Ref<RewardsByStage>> Rewards;   ///< Ascending by Stage.
    std::vector<Ref<TurrholdArenaRef>> Arenas;  ///< One is played a run, by the run's number.
    std::vector<std::string> ArenaFeatureIds;
    std::vector<Ref<IUnitAction>> OnEnemyCreated;
    std::vector<Ref<IUnitComponentCreator>>
        EnemyComponentBlacklist;  ///< Their components are removed from every enemy.
    Ref<TurrholdEquipmentConfig> Equipment;
    Ref<TurrholdSpendConfig> SpendConfig;
    Ref<TurrholdTowersConfig> TowersConfig;
    PowerAssistConfig PowerAssist;
    std::int32_t BattleCooldownSeconds = 3600;
    float BaseMaxHealth = 1000.0f;
    Ref<TurrholdBaseDeathConfig> BaseDeath;
    Ref<TurrholdBaseTooltipConfig> BaseTooltip;
    Ref<VictoryFlowConfig> VictoryFlow;
    bool UseTurrholdPhysics = true;
    float AvoidancePushStrength = 0.7f;
    float SpawnAmountScale = -1.0f;
    bool SpawnKeepDuration = false;
    float SpawnInterval = 1.0f;
    float EnemySpeedScale = 1.0f;  ///< 1 leaves the enemies' speed as it is.
    float GlobalEnemyColliderScale = 0.7f;
    std::int32_t DamageEffectsCount = -1;  ///< Negative: the battle's own.

    /// The arena of a run: the one at the run's number modulo the count, counting back for a negative number.
    Ref<TurrholdArenaRef> GetCurrentArena(std::int32_t activatedNum) const;
    /// The first entry that covers the zero-based stage, else the last entry; none for an empty list.
    Ref<RewardsByStage> GetRewardsForStage(std::int32_t stageIndex) const;
    /// A line for designers about the entry that covers every later stage.
    std::string LastStageRewardsInfo() const;
};

}
