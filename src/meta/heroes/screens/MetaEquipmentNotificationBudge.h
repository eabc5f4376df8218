#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

class FeatureConfig;

/// The badge of the button that opens the equipment screen: a level-up mark while something can be raised, else a
/// plain mark while something waits to be worn or built; locked until the feature opens.
class MetaEquipmentNotificationBudge final : public RefreshableUI {
public:
    Handle<SceneObject> Notification;
    Handle<SceneObject> LevelUpNotification;
    Ref<FeatureConfig> Feature;    ///< Optional: without one the button is always open.
    Handle<SceneObject> Locked;    ///< Optional.
    Handle<SceneObject> Unlocked;  ///< Optional.

    void Refresh() override;

private:
    void WhenCreated() override;
    void WhenStarted() override;
};

}
