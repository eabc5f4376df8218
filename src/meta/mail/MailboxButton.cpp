/*
 * Sets the badge from the mailbox's unread state and sets it again when the mailbox popup closes.
 */
#include "meta/mail/MailboxButton.h"

#include "engine/reflect/Describe.h"
#include "meta/mail/MailPopups.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(MailboxButton, Component) {
    FIELD(MailboxUI);
    FIELD(Notification);
    METHOD(OnShow);
}

void MailboxButton::Refresh() {
    Notification->SetActive(HasProfile() && Profile().Mailbox().NeedShowNotification());
}

void MailboxButton::OnShow() {
    // The button may be gone by then, so the callback tests a Handle.
    MailPopups::Open(MailboxUI, [button = Handle<MailboxButton>(this)] {
        if (button) {
            button->Refresh();
        }
    });
}

}
