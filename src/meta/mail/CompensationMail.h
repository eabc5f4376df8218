#pragma once

#include <cstdint>
#include <string>

namespace game {

class MailboxComponent;

/// The one mail with which an event hands over, at the end of a launch, what the player earned and did not take:
/// sent by the team, with the event's three text keys and one reward whose payload its provider reads back.
struct CompensationMail {
    std::string Header;    ///< Text key.
    std::string Text;      ///< Text key.
    std::string Reciever;  ///< Text key.
    std::string ProviderId;

    /// The gems owed for the coins left at the rate per coin: none when either is below one. A product past the range
    /// of the payload is paid as the most it can carry rather than lost to a wrap.
    static std::int32_t GemsForCoins(std::int32_t coins, std::int32_t gemsPerCoin);

    /// Adds the mail with that payload to the mailbox.
    void Send(MailboxComponent& mailbox, const std::string& payload) const;
};

}
