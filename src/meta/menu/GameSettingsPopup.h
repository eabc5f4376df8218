#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <string>

namespace engine {

class Label;

}

namespace game {

class Button;
class ButtonSwitch;
class DeleteAccountConfirmationUI;
class ServerSelectionUI;
class GameSettingsSaveProgressPopup;
class SaveProgressNotification;
class SwitchLanguageUI;

/// The settings of the main menu: the switches of the device (sound, music, haptics), the language, and the version
/// line. Each switch shows a value that its owner keeps and stores.
class GameSettingsPopup final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    Handle<ButtonSwitch> SoundButtonSwitch;
    Handle<ButtonSwitch> MusicButtonSwitch;
    Handle<ButtonSwitch> HapticButtonSwitch;
    Handle<ButtonSwitch> NotificationButtonSwitch;
    Handle<ButtonSwitch> SellDataButtonSwitch;  ///< Optional; its row never shows.
    Handle<game::Button> LocalizationButton;
    Handle<Label> LocalizationButtonText;
    Handle<game::SwitchLanguageUI> SwitchLanguageUI;
    Handle<game::Button> FeedbackButton;
    Handle<game::Button> SaveProgressButton;
    Handle<SceneObject> SaveProgressBadge;  ///< Optional.
    Handle<Label> VersionText;
    std::string VersionTextKey = "GameSettingsPopup_VersionText";
    Handle<game::DeleteAccountConfirmationUI> DeleteAccountConfirmation;
    Handle<game::ServerSelectionUI> ServerSelection;  ///< Optional: the server selection popup's template.
    Handle<game::GameSettingsSaveProgressPopup> GameSettingsSaveProgressPopup;
    Ref<game::SaveProgressNotification> SaveProgressNotification;

    GameSettingsPopup();

    static std::string Version();

    void Close() override;
    void RefreshLocalizationContent();
    void OnSoundButtonClick();
    void OnMusicButtonClick();
    void OnHapticButtonClick();
    void OnNotificationButtonClick();
    void OnLocalizationButtonClick();
    /// Opens a letter to support in the player's mail program; the settings stay open.
    void OnFeedbackButtonClick();
    void OnSaveProgress();
    void OnDeleteAccount();
    void OnServers();
    void Terms();
    void Privacy();

private:
    void ShowSwitches();
    void HideSellDataRow();
    void ShowSaveProgress();

    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
};

}
