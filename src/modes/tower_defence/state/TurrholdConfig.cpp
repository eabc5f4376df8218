/*
 * Describes the event's settings to the reflection system and answers lookups on two of its lists.
 * The arena lookup wraps around, so run numbers may exceed the list's length. The reward lookup
 * takes the first entry that reaches far enough and falls back to the last one, which makes the
 * order of Rewards matter. The designers' line reports on that same last entry.
 */
#include "modes/tower_defence/state/TurrholdConfig.h"

#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/units/effects/DropItemConfig.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/events/buttons/EventPackUI.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"
#include "modes/tower_defence/bases/TurrholdBaseDeathConfig.h"
#include "modes/tower_defence/state/TurrholdEquipmentConfig.h"
#include "modes/tower_defence/state/TurrholdSpendConfig.h"
#include "modes/tower_defence/state/TurrholdTowersConfig.h"
#include "modes/tower_defence/state/VictoryFlowConfig.h"
#include "modes/tower_defence/ui/TurrholdBaseTooltipConfig.h"

namespace game {

DESCRIBE(TurrholdConfig, EventWithRewardsActiveByTimeConfig) {
    FIELD(StartCoins);
    FIELD(GemsPerCoinCompensation);
    FIELD(NotificationCoinsCount);
    FIELD(CoinsResource);
    FIELD(CoinsIcon).Optional();
    FIELD(CoinsBack).Optional();
    FIELD(CoinsFlyEffect).Optional();
    FIELD(DiscountUI).Optional();
    FIELD(StageRewardDrop).Optional();
    FIELD(BackLayerDrops);
    FIELD(BackLayerName);
    FIELD(BackLayerOrder);
    FIELD(Rewards);
    FIELD(Arenas);
    FIELD(ArenaFeatureIds);
    FIELD(OnEnemyCreated);
    FIELD(EnemyComponentBlacklist);
    FIELD(Equipment);
    FIELD(SpendConfig).Optional();
    FIELD(TowersConfig).Optional();
    FIELD(PowerAssist);
    FIELD(BattleCooldownSeconds);
    FIELD(BaseMaxHealth);
    FIELD(BaseDeath).Optional();
    FIELD(BaseTooltip).Optional();
    FIELD(VictoryFlow).Optional();
    FIELD(UseTurrholdPhysics);
    FIELD(AvoidancePushStrength);
    FIELD(SpawnAmountScale);
    FIELD(SpawnKeepDuration);
    FIELD(SpawnInterval);
    FIELD(EnemySpeedScale);
    FIELD(GlobalEnemyColliderScale);
    FIELD(DamageEffectsCount);
}

Ref<TurrholdArenaRef> TurrholdConfig::GetCurrentArena(std::int32_t activatedNum) const {
    // With three arenas, run number 4 gives index 1, the second arena.
    return CollectionExtensions::GetByMod(Arenas, activatedNum);
}

Ref<RewardsByStage> TurrholdConfig::GetRewardsForStage(std::int32_t stageIndex) const {
    // The scan stops at the first match, so Rewards must stay ascending by Stage; a larger Stage
    // placed early would hide the entries after it. Null entries are skipped.
    for (const Ref<RewardsByStage>& entry : Rewards) {
        // Stage counts from one and stageIndex from zero, hence the added 1. With entries at Stage
        // 1, 3 and 5, index 1 looks for 2 or more and gets the entry at 3.
        if (entry && entry->Stage >= stageIndex + 1) {
            return entry;
        }
    }
    // Stages past the last entry keep its rewards: with a last Stage of 5, index 7 still gets that
    // entry. A null last entry is returned as null.
    return Rewards.empty() ? nullptr : Rewards.back();
}

std::string TurrholdConfig::LastStageRewardsInfo() const {
    if (Rewards.empty() || !Rewards.back()) {
        return "Список наград пуст";
    }
    const RewardsByStage& last = *Rewards.back();
    std::string kinds;
    for (const Ref<IReward>& reward : last.Rewards) {
        // An empty slot is shown as a dash, because the type lookup dereferences the reward.
        const std::string kind = reward ? std::string(TypeInfo::Of(*reward).ShortName()) : "—";
        kinds += kinds.empty() ? kind : ", " + kind;
    }
    return engine::Format("Для последней стадий >= {0}: {1}", last.Stage, kinds.empty() ? "—" : kinds);
}

}
