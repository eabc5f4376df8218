/*
 * Hands out the current stage's boss chest from the player's chain, or nothing when the chain has
 * no configuration.
 */
#include "meta/modes/rollback/RollbackChainBoss.h"

#include "engine/reflect/Describe.h"
#include "meta/modes/rollback/RollbackChainComponent.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(RollbackChainBoss, IRewardGenerator) {}

RewardList RollbackChainBoss::GetRewards(PlayerProfile& context) {
    if (!context.RollbackChain().Config()) {
        return {};
    }
    return context.RollbackChain().GetCurrentBossChestReward();
}

}
