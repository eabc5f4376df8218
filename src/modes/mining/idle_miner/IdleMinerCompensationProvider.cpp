/*
 * Turns a compensation mail's payload back into gem rewards; the flag in the second parameter is
 * ignored.
 */
#include "modes/mining/idle_miner/IdleMinerCompensationProvider.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(IdleMinerCompensationProvider, MailboxConfig::IRewardsProvider) {}

RewardList IdleMinerCompensationProvider::GetRewards(const std::string& payload, bool) {
    return CompensationMail::GemsRewards(payload, "An idle-miner compensation");
}

}
