#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

class GameSettingsPopup;
class SaveProgressNotification;

/// The settings button of the main screen.
class OpenSettings final : public RefreshableUI {
public:
    Handle<GameSettingsPopup> GameSettings;
    Handle<SceneObject> Notification;  ///< Optional: the badge on the button.
    Ref<game::SaveProgressNotification> SaveProgressNotification;

    OpenSettings();

    void OnSettings();
    void Refresh() override;
};

}
