#pragma once

#include "meta/mail/MailboxConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// Turns the mail that ends a frontier launch back into rewards. The payload holds counts and indices into the
/// configuration, which is read when the mail is opened; what no longer exists there is skipped.
class FrontierCompensationProvider final : public MailboxConfig::IRewardsProvider {
public:
    static constexpr const char* Id = "FrontierCompensation";

    /// The mail reward's payload.
    struct Data {
        std::int32_t Gems = 0;                  ///< For the unspent upgrade coins.
        std::vector<std::int32_t> Treasury;     ///< Treasury reward indices not taken.
        std::vector<std::int32_t> Competition;  ///< Milestone indices reached and not taken.
        std::vector<std::int32_t> BpFree;       ///< Pass levels, from 1, by track.
        std::vector<std::int32_t> BpPrem;
        std::vector<std::int32_t> BpPrem2;
        std::int32_t BpExtra = 0;  ///< Extra pass rewards earned and not taken.

        std::string ToJson() const;
        /// Throws for a text that is not such an object.
        static Data FromJson(const std::string& text);
    };

    std::string Source() const override { return "Frontier"; }
    /// Gems, treasury rewards, milestones, the pass's rows by track and its extra rewards, in that order.
    RewardList GetRewards(const std::string& payload, bool consume) override;
};

}
