/*
 * Holds the operations of a configured reward list, leaving the splitting to RewardsExtension.
 */
#include "meta/rewards/RewardsList.h"

#include "engine/reflect/Describe.h"
#include "meta/rewards/RewardsExtension.h"

namespace game {

DESCRIBE(RewardsList) {
    FIELD(Rewards);
    type.Shorthand("Rewards");
}

RewardList RewardsList::Split() const {
    return RewardsExtension::Split(Rewards);
}

bool RewardsList::IsEmpty() const {
    // Summed in 64 bits so that several large int amounts cannot overflow.
    std::int64_t total = 0;
    for (const Ref<IReward>& reward : Rewards) {
        total += reward->Amount();
    }
    return total == 0;
}

void RewardsList::Load(std::string_view) {
    Rewards.clear();
}

}
