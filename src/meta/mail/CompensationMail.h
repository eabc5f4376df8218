#pragma once

#include "meta/rewards/IReward.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class MailboxComponent;

/// The one mail with which an event hands over, at the end of a launch, what the player earned and did not take:
/// sent by the team, with the event's three text keys and one reward whose payload its provider reads back.
struct CompensationMail {
    std::string Header;    ///< Text key.
    std::string Text;      ///< Text key.
    std::string Reciever;  ///< Text key.
    std::string ProviderId;

    /// The payload of an event whose mail carries only the gems owed for its coins: {"Gems": n}.
    struct GemsPayload {
        std::int32_t Gems = 0;

        static std::string ToJsonFrom(std::int32_t gems);
        /// Throws for a text that is not such an object.
        static GemsPayload FromJson(const std::string& text);
    };

    /// The gems owed for the coins left at the rate per coin: none when either is below one. A product past the range
    /// of the payload is paid as the most it can carry rather than lost to a wrap.
    static std::int32_t GemsForCoins(std::int32_t coins, std::int32_t gemsPerCoin);
    /// One gems reward for a positive amount in a GemsPayload; nothing for none, or for a payload that does not read,
    /// which is logged as "<what> that does not read".
    static RewardList GemsRewards(const std::string& payload, std::string_view what);

    /// Adds the mail with that payload to the mailbox.
    void Send(MailboxComponent& mailbox, const std::string& payload) const;
};

}
