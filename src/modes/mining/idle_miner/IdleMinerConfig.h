#pragma once

#include "meta/events/EventWithRewardsActiveByTimeConfig.h"

#include <cstdint>
#include <vector>

namespace game {

class EventPackUI;
class IdleMinerArenaConfig;
class IdleMinerRewardDropConfig;
class ResourceFlyEffectConfig;

/// The idle-miner event: its schedule and packs (the timed event's), the coins of a launch and their compensation,
/// the size of the mine, the workers' speed and upgrade costs, the mining-time rules and the arenas in order of play.
class IdleMinerConfig final : public EventWithRewardsActiveByTimeConfig {
public:
    std::int32_t StartCoins = 0;               ///< Given when a launch is activated.
    std::int32_t GemsPerCoinCompensation = 0;  ///< Gems mailed per unspent coin at the end; below 1 no mail.
    std::int32_t NotificationCoinsCount = 0;   ///< From this many coins on the notification condition holds.
    Ref<Sprite> CoinsIcon;
    Ref<Sprite> CoinsBack;
    Ref<ResourceFlyEffectConfig> CoinsFlyEffect;
    Handle<EventPackUI> DiscountUI;      ///< The discount pack popup.
    std::int32_t GridWidth = 10;         ///< Cells; the camera centres on its middle column without a start point.
    float CellSize = 1.0f;               ///< World units a cell, for an arena without a grid layout.
    Handle<SceneObject> WorkerTemplate;  ///< A worker view, for an arena without a worker template of its own.
    float SpeedBonusPerWorkerLevel = 0.1f;
    std::vector<std::int32_t> WorkerUpgradeCosts{50, 100, 200, 400, 800};  ///< Entry n-1 raises level n to n+1.
    float SpeedUpCostPerMinute = 10.0f;                                    ///< Coins a minute of remaining mining time.
    float MinimumMiningTime = 5.0f;  ///< Seconds; the floor unless the ore preset gives its own.
    float TimeRoundingStep = 10.0f;  ///< Seconds; mining times round up to a multiple; 0 or less: no rounding.
    float CollectionAnimationDuration = 0.2f;  ///< Seconds of a reward drop's shrink.
    float CollectionAnimationMinScale = 0.5f;
    std::vector<Ref<IdleMinerArenaConfig>> Arenas;  ///< In order of play.
    Ref<IdleMinerRewardDropConfig> RewardDropConfig;
};

}
