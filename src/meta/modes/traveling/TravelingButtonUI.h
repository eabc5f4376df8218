#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

/// The main screen's way into traveling, with the idle chest's badge and its level-up mark.
class TravelingButtonUI final : public RefreshableUI {
public:
    Handle<SceneObject> Notification;  ///< Optional.
    Handle<SceneObject> AfkLevelUp;    ///< Optional.
    float AfkLevelUpDelayTime = 1.0f;
    bool IsRegisteredPopupAction = false;

    void Refresh() override;
    void Open();
    void ShowAfkLevelUpMessage();

private:
    void WhenStarted() override { Refresh(); }
};

}
