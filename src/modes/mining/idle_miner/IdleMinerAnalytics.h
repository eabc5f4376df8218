#pragma once

#include <cstdint>

namespace game::IdleMinerAnalytics {

/// "IdleMinerWorkerLvlUp" with the worker counted from 1; boughtPizza is the coins ever bought with real money.
void SendWorkerLvlUp(std::int32_t workerIndex, std::int32_t newLevel, std::int32_t boughtPizza);
/// "IdleMinerWorkersLvlUp".
void SendWorkersLvlUp(std::int32_t newLevel, std::int32_t boughtPizza);
/// "IdleMinerFinalRewardCollected": the arena's final reward object was cleared.
void SendFinalRewardCollected();

}
