// What scenarios read of the mailbox.

#include "engine/script/ScriptCommands.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

#include <algorithm>

namespace game {

// Counts the unseen among the mails that Mails() shows, so one still waiting for its rewards or
// board is left out; without a profile the value is 0.
SCRIPT_VALUE("unread-mails") {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return 0;
    }
    const auto mails = profile->Mailbox().Mails();
    return std::ranges::count_if(mails, [](const Ref<MailboxComponent::Mail>& mail) { return !mail->Seen; });
}

}
