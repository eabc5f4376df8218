#pragma once

#include "meta/events/EventActiveByTimeConfig.h"
#include "meta/rewards/IReward.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// The weekly race of the player and the friends: its schedule, the chests that open at shared totals of levels, the
/// rewards of the top places, and the texts of the mail that brings what was left.
class FriendsWeeklyEventConfig final : public EventActiveByTimeConfig {
public:
    /// A chest that opens when the shared total reaches LevelsRequired.
    struct Threshold {
        std::int32_t LevelsRequired = 0;
        Ref<IReward> Reward;
    };

    std::string MailHeader;
    std::string MailText;
    std::string MailSender;
    std::string MailReciever;
    std::vector<Threshold> Thresholds;           ///< In increasing order of LevelsRequired.
    std::vector<Ref<IReward>> TopPlayerRewards;  ///< Entry k for place k, 0 the first.
};

}
