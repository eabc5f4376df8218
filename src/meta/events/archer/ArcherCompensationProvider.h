#pragma once

#include "meta/mail/MailboxConfig.h"

#include <cstdint>
#include <string>

namespace game {

/// Turns the mail that ends an archer launch back into rewards: the gems for the unspent coins, then the earned and
/// uncollected rewards of the stage the player stood on, looked up in the current configuration when the mail opens.
class ArcherCompensationProvider final : public MailboxConfig::IRewardsProvider {
public:
    static constexpr const char* Id = "ArcherCompensation";

    /// The mail reward's payload: counts, not rewards.
    struct Data {
        std::int32_t Gems = 0;
        std::int32_t Stage = 0;
        std::int32_t Completed = 0;
        std::int32_t Collected = 0;

        static std::string ToJsonFrom(std::int32_t gems, std::int32_t stage, std::int32_t completed,
                                      std::int32_t collected);
        /// Throws for a text that is not such an object.
        static Data FromJson(const std::string& text);
    };

    std::string Source() const override { return "Archer"; }
    /// Nothing for a payload that does not read.
    RewardList GetRewards(const std::string& payload, bool consume) override;
};

}
