#pragma once

#include "meta/menu/RefreshableUI.h"

namespace engine {

class SceneObject;

}

namespace game {

/// The badge on the own avatar: something new waits on the card.
class PlayerProfileNotificationUI final : public RefreshableUI {
public:
    Handle<SceneObject> Notification;

    void Refresh() override;
};

}
