/*
 * Sends the events that the games of chance share, each as a name with a JSON object. The games
 * use the same event names, so IdRoulette is what tells them apart in the data.
 */
#include "meta/events/chance/RouletteAnalytics.h"

#include "engine/reflect/Json.h"
#include "meta/analytics/Analytics.h"

namespace game {

void RouletteAnalytics::SendRewardCollected(std::int32_t number, const std::string& eventId) {
    Analytics::SendEvent("RouletteRewardCollected",
                         engine::Json::MakeObject({{"Number", number}, {"IdRoulette", eventId}}));
}

void RouletteAnalytics::SendMainRewardCollected(std::int32_t attempt, const std::string& rewardId,
                                                std::int32_t rewardIndex, const std::string& eventId) {
    Analytics::SendEvent(
        "RouletteMainRewardCollected",
        engine::Json::MakeObject(
            {{"Attempt", attempt}, {"Id", rewardId}, {"RewardIndex", rewardIndex}, {"IdRoulette", eventId}}));
}

}
