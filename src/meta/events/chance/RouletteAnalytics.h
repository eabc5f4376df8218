#pragma once

#include <cstdint>
#include <string>

namespace game {

/// The analytics events that the games of chance share. Event ids: "Board", "Roulette", "Shooting", "Wheel".
class RouletteAnalytics final {
public:
    /// A roll or spin milestone was collected.
    static void SendRewardCollected(std::int32_t number, const std::string& eventId);
    /// The main reward dropped on that attempt.
    static void SendMainRewardCollected(std::int32_t attempt, const std::string& rewardId, std::int32_t rewardIndex,
                                        const std::string& eventId);
};

}
