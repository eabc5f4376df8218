#pragma once

#include "meta/mail/MailboxConfig.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// Turns the mail that ends a lucky-board launch back into rewards: the roll milestones reached and not collected,
/// and the chests still pending, read against the board's configuration of the moment the mail is opened.
class LuckyBoardCompensationProvider final : public MailboxConfig::IRewardsProvider {
public:
    static constexpr const char* Id = "LuckyBoardCompensation";

    /// The payload: {"AttemptsRewards":[...],"ChestRewards":[...],"ChestMainRewardIndex":n}.
    struct Data {
        std::optional<std::vector<std::int32_t>> AttemptsRewards;  ///< Milestone indices.
        std::optional<std::vector<std::int32_t>> ChestRewards;     ///< Chest-reward indices; -1 the main reward.
        std::int32_t ChestMainRewardIndex = 0;

        static std::string ToJsonFrom(const std::vector<std::int32_t>& attempts,
                                      const std::vector<std::int32_t>& chests, std::int32_t mainIndex);
        /// None for a text that is not such an object.
        static std::optional<Data> FromJson(const std::string& text);
    };

    std::string Source() const override { return "LuckyBoard"; }
    /// The milestones that still exist, then a reward for every chest; nothing for a payload that does not read.
    RewardList GetRewards(const std::string& payload, bool consume) override;
};

}
