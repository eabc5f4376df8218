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
class PromoCodePopupUI;
class ServerSelectionUI;
class GameSettingsSaveProgressPopup;
class SaveProgressNotification;
class SwitchLanguageUI;

/// The settings of the main menu: the switches of the device (sound, music, haptics, notifications), the language,
/// privacy and consent, the support mail, the account screens (save progress, delete account, promo code, servers),
/// the terms and the version line. Each switch shows a value that its owner keeps and stores.
class GameSettingsPopup final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    Handle<ButtonSwitch> SoundButtonSwitch;
    Handle<ButtonSwitch> MusicButtonSwitch;
    Handle<ButtonSwitch> HapticButtonSwitch;
    Handle<ButtonSwitch> NotificationButtonSwitch;
    Handle<ButtonSwitch> SellDataButtonSwitch;  ///< Optional; its row never shows.
    Handle<game::Button> ManagePrivacyButton;   ///< Optional; shown only where the data-protection rules apply.
    Handle<game::Button> LocalizationButton;
    Handle<Label> LocalizationButtonText;
    Handle<game::SwitchLanguageUI> SwitchLanguageUI;
    Handle<game::Button> FeedbackButton;
    Handle<game::Button> SaveProgressButton;
    Handle<SceneObject> SaveProgressBadge;  ///< Optional.
    Handle<Label> VersionText;
    std::string VersionTextKey = "GameSettingsPopup_VersionText";
    Handle<game::DeleteAccountConfirmationUI> DeleteAccountConfirmation;
    Handle<game::GameSettingsSaveProgressPopup> GameSettingsSaveProgressPopup;
    Handle<PromoCodePopupUI> PromoCodePopup;  ///< Optional.
    Handle<game::Button> ChangeServerButton;  ///< Optional.
    Handle<ServerSelectionUI> ServerSelectionPopup;
    Ref<game::SaveProgressNotification> SaveProgressNotification;

    GameSettingsPopup();

    static std::string Version();

    void Close() override;
    void RefreshLocalizationContent();
    void OnSoundButtonClick();
    void OnMusicButtonClick();
    void OnHapticButtonClick();
    /// Off stores that the player blocked them; on asks the platform, whose answer the switch then shows.
    void OnNotificationButtonClick();
    /// The consent form of the ad service for a player who answered it before.
    void OnManagePrivacyClick();
    void OnLocalizationButtonClick();
    /// Opens a letter to support in the player's mail program; the settings stay open.
    void OnFeedbackButtonClick();
    void OnSaveProgress();
    void OnDeleteAccount();
    void OnPromoCode();
    void OnChangeServerClick();
    void Terms();
    void Privacy();

private:
    void ShowSwitches();
    void ShowNotificationSwitch();
    void ReopenInNewMenu();
    void AddListeners();
    void HideSellDataRow();
    void ShowSaveProgress();

    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
};

}
