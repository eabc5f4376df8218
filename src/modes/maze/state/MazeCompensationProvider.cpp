/*
 * Hands the mail's payload to the shared gems conversion; the consume flag makes no difference to
 * the result.
 */
#include "modes/maze/state/MazeCompensationProvider.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(MazeCompensationProvider, MailboxConfig::IRewardsProvider) {}

RewardList MazeCompensationProvider::GetRewards(const std::string& payload, bool) {
    return CompensationMail::GemsRewards(payload, "A maze compensation");
}

}
