#pragma once

#include "meta/mail/MailboxConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// Turns the mail that ends a cascade launch back into the stage rewards that were left behind, looked up by stage
/// index in the variant of that launch, and fills the mail's text with the variant's title.
class CascadeCompensationProvider final : public MailboxConfig::IRewardsProvider,
                                          public MailboxConfig::IMailTextProvider {
public:
    static constexpr const char* Id = "CascadeCompensation";

    /// The mail reward's payload: {"Type": variant, "Free": [...], "Paid": [...]}.
    struct Data {
        std::int32_t Type = 0;
        std::vector<std::int32_t> Free;
        std::vector<std::int32_t> Paid;

        static std::string ToJsonFrom(std::int32_t type, const std::vector<std::int32_t>& free,
                                      const std::vector<std::int32_t>& paid);
        /// Throws for a text that is not such an object.
        static Data FromJson(const std::string& text);
    };

    std::string Source() const override { return "Cascade"; }
    /// The free rewards, then the paid ones, of the listed stages that still exist; nothing for a lost variant.
    RewardList GetRewards(const std::string& payload, bool consume) override;
    /// The text with the variant's title; empty (the mail's own text) for a lost variant.
    std::string GetText(const std::string& mailText, const std::string& payload) const override;
};

}
