#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

/// The badge of the evolve tab: shown while the gold pays the next upgrade.
class MetaEvolveNotificationBudge final : public RefreshableUI {
public:
    Handle<SceneObject> Notification;

    void Refresh() override;
};

}
