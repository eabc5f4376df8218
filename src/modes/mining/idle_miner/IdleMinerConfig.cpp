/*
 * Registers the idle-miner event's settings for reflection, after those that
 * EventWithRewardsActiveByTimeConfig brings. The references to art, the popup, the worker template
 * and the drop config are marked optional, so code that uses them has to cope with none; the
 * numbers, the upgrade costs and the arena list are not.
 */
#include "modes/mining/idle_miner/IdleMinerConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/events/buttons/EventPackUI.h"
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"
#include "modes/mining/idle_miner/IdleMinerArenaConfig.h"
#include "modes/mining/idle_miner/drops/IdleMinerRewardDropConfig.h"

namespace game {

DESCRIBE(IdleMinerConfig, EventWithRewardsActiveByTimeConfig) {
    FIELD(StartCoins);
    FIELD(GemsPerCoinCompensation);
    FIELD(NotificationCoinsCount);
    FIELD(CoinsIcon).Optional();
    FIELD(CoinsBack).Optional();
    FIELD(CoinsFlyEffect).Optional();
    FIELD(DiscountUI).Optional();
    FIELD(GridWidth);
    FIELD(CellSize);
    FIELD(WorkerTemplate).Optional();
    FIELD(SpeedBonusPerWorkerLevel);
    FIELD(WorkerUpgradeCosts);
    FIELD(SpeedUpCostPerMinute);
    FIELD(MinimumMiningTime);
    FIELD(TimeRoundingStep);
    FIELD(CollectionAnimationDuration);
    FIELD(CollectionAnimationMinScale);
    FIELD(Arenas);
    FIELD(RewardDropConfig).Optional();
}

}
