#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

/// The friends badge: shown while a gift waits, something is new or someone awaits an answer.
class FriendsNotificationBudge final : public RefreshableUI {
public:
    Handle<SceneObject> Notification;

    void Refresh() override;
};

}
