/*
 * Opens the friends list and the mailbox as popups; both handlers are registered by name for the
 * scene's buttons.
 */
#include "meta/clans/ui/ShelterUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"

namespace game {

DESCRIBE(ShelterUI, BehaviourWithPlayerProfile) {
    FIELD(FriendsListUI);
    FIELD(MailboxUI);
    METHOD(ShowFriends);
    METHOD(ShowMails);
}

void ShelterUI::ShowFriends() {
    UI::ShowPopup(FriendsListUI);
}

void ShelterUI::ShowMails() {
    UI::ShowPopup(MailboxUI);
}

}
