#pragma once

#include "meta/mail/CompensationMail.h"
#include "meta/mail/MailboxConfig.h"

#include <string>

namespace game {

/// Turns the mail that ends a tower-defence run, which carries the gems owed for the unspent coins, into those gems.
class TurrholdCompensationProvider final : public MailboxConfig::IRewardsProvider {
public:
    static constexpr const char* Id = "TurrholdCompensation";

    /// The mail reward's payload: {"Gems": n}.
    using Data = CompensationMail::GemsPayload;

    std::string Source() const override { return "Turrhold"; }
    /// One gems reward for a positive amount; nothing for none, or for a payload that does not read.
    RewardList GetRewards(const std::string& payload, bool consume) override;
};

}
