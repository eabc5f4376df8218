#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class MailPanelUI;
class ReceivedRewards;

/// The mailbox list: one row per shown mail, newest on top, with read-all and delete-all.
class MailboxUI final : public BehaviourWithPlayerProfile {
public:
    Handle<MailPanelUI> MailPanelUIRef;  ///< The row to copy, a child of the list.
    Handle<SceneObject> NoMailPanel;     ///< Shown while the list is empty.

    void Refresh();
    void ReadAll();
    void DeleteAll();

    /// Shows what a read gave, in the rewards popup.
    static void ShowReceived(const Ref<ReceivedRewards>& received);

private:
    void WhenCreated() override { Refresh(); }
};

}
