#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

/// The mailbox's button on the menu screens, with its badge while an unread mail waits.
class MailboxButton final : public BehaviourWithPlayerProfile {
public:
    Handle<SceneObject> MailboxUI;  ///< The popup's template.
    Handle<SceneObject> Notification;

    void Refresh();
    void OnShow();

private:
    void WhenCreated() override { Refresh(); }
};

}
