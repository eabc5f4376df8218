#pragma once

#include "meta/mail/MailboxConfig.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// Turns the mail that ends a roulette launch back into rewards: the spin milestones reached and not collected, read
/// against the roulette's configuration of the moment the mail is opened.
class RouletteCompensationProvider final : public MailboxConfig::IRewardsProvider {
public:
    static constexpr const char* Id = "RouletteCompensation";

    /// The payload: {"AttemptsRewardsIndexes":[...]}.
    struct Data {
        std::vector<std::int32_t> AttemptsRewardsIndexes;

        static std::string ToJsonFrom(const std::vector<std::int32_t>& indexes);
        std::string ToJson() const;
        /// None for a text that is not such an object.
        static std::optional<Data> FromJson(const std::string& text);
    };

    std::string Source() const override { return "Roulette"; }
    /// The milestones that still exist; nothing for a payload that does not read.
    RewardList GetRewards(const std::string& payload, bool consume) override;
};

}
