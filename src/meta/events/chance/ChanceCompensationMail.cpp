/*
 * Builds one mail from the event's text keys and the caller's payload and puts it into the given
 * mailbox, which also supplies the mail's id.
 */
#include "meta/events/chance/ChanceCompensationMail.h"

#include "meta/mail/MailboxComponent.h"
#include "meta/profile/TimeComponent.h"

namespace game {

void ChanceCompensationMail::Send(MailboxComponent& mailbox, const std::string& payload) const {
    Ref<MailboxComponent::Mail> mail = New<MailboxComponent::Mail>();
    mail->Id = mailbox.GetNextId();
    mail->Date = TimeComponent::Timestamp();
    mail->Sender = "mail_ui.team";
    mail->Header = Header;
    mail->Text = Text;
    mail->Reciever = Reciever;
    // ProviderId has to name the provider that understands this payload's format.
    mail->Rewards.push_back({.Id = ProviderId, .Payload = payload});
    mailbox.AddMail(mail);
}

}
