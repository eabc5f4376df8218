/*
 * Rebuilds the list of mail rows from the profile's mailbox, and does so again after each bulk
 * action or when a row calls back. Rows are copies of one template that stays in the list, hidden
 * between rebuilds.
 */
#include "meta/mail/MailboxUI.h"

#include "core/extensions/TransformExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/mail/MailPanelUI.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"

namespace game {

DESCRIBE(MailboxUI, Component) {
    FIELD(MailPanelUIRef);
    FIELD(NoMailPanel);
    METHOD(ReadAll);
    METHOD(DeleteAll);
}

void MailboxUI::ShowReceived(const Ref<ReceivedRewards>& received) {
    if (received) {
        // Chests among them open on their own screens before the rest is listed.
        UI::ShowRewards(received.Get());
    }
}

void MailboxUI::Refresh() {
    Transform& list = *MailPanelUIRef->GetTransform().Parent();
    // The template is passed as the child to spare, because the next rows are copied from it.
    TransformExtensions::DestroyAllChilds(list, &MailPanelUIRef->GetTransform());
    // Active while it is copied, so that the rows do not start out hidden like the template.
    MailPanelUIRef->SetActive(true);
    const auto mails = HasProfile() ? Profile().Mailbox().Mails() : std::vector<Ref<MailboxComponent::Mail>>();
    // Mails are stored oldest first, so walking backwards puts the newest on top.
    for (auto mail = mails.rbegin(); mail != mails.rend(); ++mail) {
        Handle<MailPanelUI> row = Instantiate(MailPanelUIRef, &list);
        // The row holds a handle, checked on each call, as the view may be gone by then.
        row->Init(*mail, [view = Handle<MailboxUI>(this)] {
            if (view) {
                view->Refresh();
            }
        });
    }
    MailPanelUIRef->SetActive(false);
    NoMailPanel->SetActive(mails.empty());
}

void MailboxUI::ReadAll() {
    ShowReceived(Profile().Mailbox().ReadAll());
    Refresh();
}

void MailboxUI::DeleteAll() {
    ShowReceived(Profile().Mailbox().DeleteAll());
    Refresh();
}

}
