#pragma once

#include <string>

namespace game {

class MailboxComponent;

/// The one mail with which a game of chance hands over, at the end of a launch, what the player earned and did not
/// take: sent by the team, with the event's three text keys and one reward whose payload its provider reads back.
struct ChanceCompensationMail {
    std::string Header;    ///< Text key.
    std::string Text;      ///< Text key.
    std::string Reciever;  ///< Text key.
    std::string ProviderId;

    /// Adds the mail with that payload to the mailbox.
    void Send(MailboxComponent& mailbox, const std::string& payload) const;
};

}
