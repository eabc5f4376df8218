/*
 * Packs each event's values into a JSON object under fixed keys and hands it to Analytics; the
 * final reward event goes out without parameters.
 */
#include "modes/mining/idle_miner/IdleMinerAnalytics.h"

#include "engine/reflect/Json.h"
#include "meta/analytics/Analytics.h"

namespace game::IdleMinerAnalytics {

void SendWorkerLvlUp(std::int32_t workerIndex, std::int32_t newLevel, std::int32_t boughtPizza) {
    engine::Json parameters = engine::Json::MakeObject();
    // Worker 0 is reported as 1, while the in-game index stays zero-based.
    parameters.Set("WorkerID", workerIndex + 1);
    parameters.Set("NewLevel", newLevel);
    parameters.Set("BoughtPizza", boughtPizza);
    Analytics::SendEvent("IdleMinerWorkerLvlUp", parameters);
}

void SendWorkersLvlUp(std::int32_t newLevel, std::int32_t boughtPizza) {
    engine::Json parameters = engine::Json::MakeObject();
    parameters.Set("NewLevel", newLevel);
    parameters.Set("BoughtPizza", boughtPizza);
    Analytics::SendEvent("IdleMinerWorkersLvlUp", parameters);
}

void SendFinalRewardCollected() {
    Analytics::SendEvent("IdleMinerFinalRewardCollected");
}

}
