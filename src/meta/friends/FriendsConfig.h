#pragma once

#include "engine/reflect/Asset.h"
#include "meta/rewards/IReward.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class FeatureConfig;

/// The rules of friends: the gate, the daily energy gifts and their bonus, the size of the list, the like rewards,
/// when silent friends leave, how long suggestions are kept, and the likes a player gains while away.
class FriendsConfig final : public Asset {
public:
    Ref<FeatureConfig> Feature;
    std::int32_t MaxEnergy = 0;   ///< Gifts that can be taken a day.
    std::int32_t MaxFriends = 0;  ///< Size limit of the friend list.
    std::int32_t MaxInFloor = 0;  ///< Friends shown on the shelter's friends floor.
    Ref<IReward> YesterdayBonusEnergy;
    std::string Month;  ///< Seen-ago texts, each with one number.
    std::string Days;
    std::string Hours;
    std::string Minutes;
    std::vector<Ref<IReward>> LikeRewards;  ///< One, at random, for liking a player.
    std::int32_t MaxLikeRewardsPerDay = 5;
    std::int32_t InactiveDaysToRemove = 7;
    std::int32_t DeclinedSuggestionExpireDays = 30;
    std::int32_t SuggestionCacheSeconds = 86400;
    std::int32_t BotLikesMinPerDay = 3;
    std::int32_t BotLikesMaxPerDay = 10;
    std::int32_t BotMaxAbsentDays = 15;
    std::int32_t BotMinAbsentDaysRandom = 10;
    std::int32_t BotMaxAbsentDaysRandom = 15;

    /// How long ago a player was last seen: months, days, hours or minutes; empty under a minute.
    std::string GetLastSeenText(std::int32_t seconds) const;
};

}
