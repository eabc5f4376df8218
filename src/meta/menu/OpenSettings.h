#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

class GameSettingsPopup;

/// The settings button of the main screen.
class OpenSettings final : public RefreshableUI {
public:
    Handle<GameSettingsPopup> GameSettings;
    Handle<SceneObject> Notification;  ///< Optional: the badge on the button.

    void OnSettings();
    void Refresh() override;
};

}
