/*
 * Hands the mail's payload to the shared gems reader; the flag for consuming the mail makes no
 * difference here.
 */
#include "modes/tower_defence/menu/TurrholdCompensationProvider.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(TurrholdCompensationProvider, MailboxConfig::IRewardsProvider) {}

RewardList TurrholdCompensationProvider::GetRewards(const std::string& payload, bool) {
    return CompensationMail::GemsRewards(payload, "A tower-defence compensation");
}

}
