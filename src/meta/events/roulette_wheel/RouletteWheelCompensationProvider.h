#pragma once

#include "meta/mail/MailboxConfig.h"

#include <string>

namespace game {

/// Turns the mail that ends a roulette-wheel launch back into the rewards of the milestones it names, read against
/// the configuration of the moment the mail is opened.
class RouletteWheelCompensationProvider final : public MailboxConfig::IRewardsProvider {
public:
    static constexpr const char* Id = "RouletteWheelCompensation";

    std::string Source() const override { return "RouletteWheel"; }
    /// The milestones that still exist; nothing for a payload that does not read.
    RewardList GetRewards(const std::string& payload, bool consume) override;
};

}
