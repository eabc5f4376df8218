#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

/// The diary's badge: shown while a page or a goal waits to be collected, once the game has loaded.
class DiaryNotificationBadge final : public RefreshableUI {
public:
    Handle<SceneObject> Notification;

    void Refresh() override;
};

}
