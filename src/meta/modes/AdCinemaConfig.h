#pragma once

#include "engine/reflect/Asset.h"
#include "meta/rewards/IReward.h"

#include <vector>

namespace game {

class IQuestCondition;

/// The ad cinema: how long an offer lasts, every how many rewards one is free, and the weighted rewards it offers.
/// Content: configs/Modes/AdCinemaConfig.
class AdCinemaConfig final : public Asset {
public:
    /// A reward that the cinema may offer, with its weights and how many offers must pass before it returns.
    struct RewardWithWeights {
        float Weight = 0.0f;
        float WeightVip = 0.0f;           ///< For players without advertisements.
        float WeightSeenAdsToday = 0.0f;  ///< When the last reward was collected on another day.
        int Repeat = 0;
        Ref<IQuestCondition> Condition;  ///< Optional.
        Ref<IReward> Reward;
    };

    int RefreshInterval = 0;         ///< Seconds: the pause after a watched reward, and the lifetime of an offer.
    int RefreshIntervalLong = 0;     ///< Seconds: the pause after the free reward.
    int RefreshIntervalLongVip = 0;  ///< The same for players without advertisements.
    int CountForFree = 0;
    int RewardsHistory = 0;
    int RewardsForSelect = 0;
    std::vector<RewardWithWeights> Rewards;

    void CheckContent() const;
};

}
