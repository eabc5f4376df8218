#pragma once

#include "meta/mail/MailboxConfig.h"

#include <string>

namespace game {

/// Turns the mail that ends a weekly friends race into the chests reached and not claimed, then the top reward. The
/// rewards are read from the race's configuration when the mail is claimed.
class FriendsWeeklyMailRewardProvider final : public MailboxConfig::IRewardsProvider {
public:
    static constexpr const char* ProviderId = "FriendsWeeklyEvent";

    std::string Source() const override { return "FriendsWeeklyEvent"; }
    bool UseInAdmin() const override { return false; }
    std::string GetPayloadTemplate() const override { return "{\"Thresholds\":[],\"Placement\":-1}"; }
    bool ValidatePayload(const std::string& payload) const override { return !payload.empty(); }
    /// Nothing for a payload that does not read or without the race's configuration.
    RewardList GetRewards(const std::string& payload, bool consume) override;
};

}
