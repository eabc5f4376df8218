#pragma once

#include "meta/mail/CompensationMail.h"
#include "meta/mail/MailboxConfig.h"

#include <string>

namespace game {

/// Turns the mail that ends a maze launch, which carries the gems owed for the coins left over, into those gems.
class MazeCompensationProvider final : public MailboxConfig::IRewardsProvider {
public:
    static constexpr const char* Id = "MazeCompensation";

    /// The mail reward's payload: {"Gems": n}.
    using Data = CompensationMail::GemsPayload;

    std::string Source() const override { return "Maze"; }
    /// One gems reward for a positive amount; nothing for none, or for a payload that does not read.
    RewardList GetRewards(const std::string& payload, bool consume) override;
};

}
