#include "meta/mail/CompensationMail.h"

#include "meta/mail/MailboxComponent.h"
#include "meta/profile/TimeComponent.h"

#include <algorithm>
#include <cstdint>

namespace game {

std::int32_t CompensationMail::GemsForCoins(std::int32_t coins, std::int32_t gemsPerCoin) {
    if (coins < 1 || gemsPerCoin < 1) {
        return 0;
    }
    const std::int64_t product = static_cast<std::int64_t>(coins) * gemsPerCoin;
    return static_cast<std::int32_t>(std::min<std::int64_t>(product, INT32_MAX));
}

void CompensationMail::Send(MailboxComponent& mailbox, const std::string& payload) const {
    Ref<MailboxComponent::Mail> mail = New<MailboxComponent::Mail>();
    mail->Id = mailbox.GetNextId();
    mail->Date = TimeComponent::Timestamp();
    mail->Sender = "mail_ui.team";
    mail->Header = Header;
    mail->Text = Text;
    mail->Reciever = Reciever;
    mail->Rewards.push_back({.Id = ProviderId, .Payload = payload});
    mailbox.AddMail(mail);
}

}
