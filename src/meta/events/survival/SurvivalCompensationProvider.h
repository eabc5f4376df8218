#pragma once

#include "meta/mail/MailboxConfig.h"

#include <cstdint>
#include <string>

namespace game {

/// Turns the mail that ends a survival launch into its rewards: the gems for the leftover coins, then the stage
/// rewards not collected, with the chosen main reward last when the strip was completed.
class SurvivalCompensationProvider final : public MailboxConfig::IRewardsProvider {
public:
    static constexpr const char* Id = "SurvivalCompensation";

    /// The mail reward's payload: {"Gems": g, "Completed": c, "Collected": n}.
    struct Data {
        std::int32_t Gems = 0;
        std::int32_t Completed = 0;
        std::int32_t Collected = 0;
        static std::string ToJsonFrom(std::int32_t gems, std::int32_t completed, std::int32_t collected);
        /// Throws for a text that is not such an object.
        static Data FromJson(const std::string& text);
    };

    std::string Source() const override { return "Survival"; }
    /// Rebuilt from the configuration and the main-reward choice of the time the mail is read; nothing for a payload
    /// that does not read.
    RewardList GetRewards(const std::string& payload, bool consume) override;
};

}
