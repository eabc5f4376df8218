/*
 * Describes the cinema's configuration fields and checks that every weighted entry has a reward.
 */
#include "meta/modes/AdCinemaConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/quests/IQuestCondition.h"

namespace game {

DESCRIBE(AdCinemaConfig::RewardWithWeights) {
    FIELD(Weight);
    FIELD(WeightVip);
    FIELD(WeightSeenAdsToday);
    FIELD(Repeat).Optional();
    FIELD(Condition).Optional();
    FIELD(Reward);
}

DESCRIBE(AdCinemaConfig, Asset) {
    FIELD(RefreshInterval);
    FIELD(RefreshIntervalLong);
    FIELD(RefreshIntervalLongVip);
    FIELD(CountForFree);
    FIELD(RewardsHistory);
    FIELD(RewardsForSelect);
    FIELD(Rewards);
}

void AdCinemaConfig::CheckContent() const {
    for (const RewardWithWeights& entry : Rewards) {
        // The component's Offer adds an entry's reward without testing it for null; ShowAds would
        // treat such a pick as none, count it and grant nothing.
        if (!entry.Reward) {
            Throw("Every reward of the ad cinema needs its reward");
        }
    }
}

}
