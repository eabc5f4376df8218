#pragma once

#include "meta/mail/MailboxConfig.h"
#include "modes/virus_lab/battlepass/VirusLabPartBattlePass.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// Turns the mail that ends a lab run into its rewards: gems for the coins left over, and the pass rewards left
/// uncollected, taken from the pass as it is configured when the mail is opened.
class VirusLabCompensationProvider final : public MailboxConfig::IRewardsProvider {
public:
    static constexpr const char* Id = "VirusLabCompensation";

    /// The mail reward's payload: {"Gems": n, "BpFree": [levels], "BpPrem": [...], "BpPrem2": [...], "BpExtra": n}.
    struct Data {
        std::int32_t Gems = 0;
        std::vector<std::int32_t> BpFree;  ///< Pass levels from 1.
        std::vector<std::int32_t> BpPrem;
        std::vector<std::int32_t> BpPrem2;
        std::int32_t BpExtra = 0;

        static std::string ToJsonFrom(std::int32_t gems, const VirusLabPartBattlePass::Drain& drain);
        /// Throws for a text that is not such an object; missing members stay empty.
        static Data FromJson(const std::string& text);
    };

    std::string Source() const override { return "VirusLab"; }
    /// Gems, then the free, premium and second premium rewards of the levels, then the extra rewards.
    RewardList GetRewards(const std::string& payload, bool consume) override;
};

}
