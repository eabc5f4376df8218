#include "meta/menu/GameSettingsPopup.h"

#include "core/services/HapticService.h"
#include "engine/build_info/BuildInfo.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Json.h"
#include "engine/ui/Label.h"
#include "meta/analytics/Analytics.h"
#include "meta/menu/SwitchLanguageUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/players/DeleteAccountConfirmationUI.h"
#include "meta/menu/servers/ServerSelectionUI.h"
#include "meta/menu/settings/GameSettingsSaveProgressPopup.h"
#include "meta/menu/settings/SaveProgressNotification.h"
#include "meta/menu/settings/SupportMail.h"
#include "meta/notifications/LocalNotifications.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/Game.h"
#include "platform/browser/Browser.h"
#include "presentation/audio/Music.h"
#include "presentation/audio/Sounds.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ButtonSwitch.h"

namespace game {

DESCRIBE(GameSettingsPopup, BehaviourWithPlayerProfile) {
    FIELD(SoundButtonSwitch);
    FIELD(MusicButtonSwitch);
    FIELD(HapticButtonSwitch);
    FIELD(NotificationButtonSwitch);
    FIELD(SellDataButtonSwitch).Optional();
    FIELD(LocalizationButton);
    FIELD(LocalizationButtonText);
    FIELD(SwitchLanguageUI);
    FIELD(FeedbackButton);
    FIELD(SaveProgressButton);
    FIELD(SaveProgressBadge).Optional();
    FIELD(VersionText);
    FIELD(VersionTextKey);
    FIELD(DeleteAccountConfirmation);
    FIELD(ServerSelection).Optional();
    FIELD(GameSettingsSaveProgressPopup);
    METHOD(Close);
    METHOD(OnSaveProgress);
    METHOD(OnDeleteAccount);
    METHOD(OnServers);
    METHOD(Terms);
    METHOD(Privacy);
}

GameSettingsPopup::GameSettingsPopup() : SaveProgressNotification(New<game::SaveProgressNotification>()) {}

std::string GameSettingsPopup::Version() {
    return engine::BuildInfo::Version();
}

void GameSettingsPopup::Close() {
    Destroy(GetSceneObject());
}

void GameSettingsPopup::RefreshLocalizationContent() {
    VersionText->SetText(Localized(VersionTextKey, Version()));
    if (const auto locale = Localization::GetLocale()) {
        LocalizationButtonText->SetText(locale->Title);
    }
}

void GameSettingsPopup::OnSoundButtonClick() {
    Sounds::SetMute(!Sounds::Mute());
    SoundButtonSwitch->TurnOn(!Sounds::Mute());
}

void GameSettingsPopup::OnMusicButtonClick() {
    Music::SetMute(!Music::Mute());
    MusicButtonSwitch->TurnOn(!Music::Mute());
}

void GameSettingsPopup::OnHapticButtonClick() {
    HapticService::SetIsEnabled(!HapticService::IsEnabled());
    HapticButtonSwitch->TurnOn(HapticService::IsEnabled());
}

/// Switching off keeps what is planned: the plan is dropped when it is next refreshed. Switching on asks the system.
void GameSettingsPopup::OnNotificationButtonClick() {
    if (LocalNotifications::GetPermissionStatus() == PermissionStatus::Allowed) {
        Analytics::SendEvent("NotifOptions", Json::MakeObject({{"Result", "Off"}}));
        LocalNotifications::SetPermissionStatus(PermissionStatus::NotificationsBlockedForApp);
        NotificationButtonSwitch->TurnOn(false);
        return;
    }
    Analytics::SendEvent("NotifOptions", Json::MakeObject({{"Result", "On"}}));
    const Handle<ButtonSwitch> toggle = NotificationButtonSwitch;
    LocalNotifications::RequestNotificationPermission([toggle](PermissionStatus status) {
        engine::Log::Info(Format("Notification request permission completed {0}", static_cast<int>(status)));
        if (toggle) {
            toggle->TurnOn(status == PermissionStatus::Allowed);
        }
    });
}

/// After a choice the main menu is made anew in the new language, with these settings open again over it.
void GameSettingsPopup::OnLocalizationButtonClick() {
    const Handle<game::SwitchLanguageUI> list = UI::ShowPopup(SwitchLanguageUI);
    const Handle<GameSettingsPopup> self = this;
    list->OnSwitchLanguage = [self] {
        Game::OpenMainMenu(nullptr, true);
        if (self) {
            self->Close();
        }
    };
}

void GameSettingsPopup::OnFeedbackButtonClick() {
    SupportMail::Send(Profile(), Version());
}

void GameSettingsPopup::OnSaveProgress() {
    SaveProgressNotification::MarkClicked();
    if (SaveProgressBadge) {
        SaveProgressBadge->SetActive(false);
    }
    UI::ShowPopup(GameSettingsSaveProgressPopup);
}

void GameSettingsPopup::OnDeleteAccount() {
    UI::ShowPopup(DeleteAccountConfirmation);
}

/// The address may be a text key, so that each language can have its own page.
void GameSettingsPopup::Terms() {
    Browser::OpenUrl(TryLocalized(Purchaser::TermsUrl()));
}

void GameSettingsPopup::Privacy() {
    // TODO(feature): under the data-protection rules the consent form opens here instead of the policy.
    Browser::OpenUrl(TryLocalized(Purchaser::PrivacyUrl()));
}

/// The sale of personal data is not offered: its row stays hidden.
void GameSettingsPopup::HideSellDataRow() {
    if (!SellDataButtonSwitch) {
        return;
    }
    if (const Handle<Transform> row = SellDataButtonSwitch->GetTransform().Parent()) {
        row->GetSceneObject().SetActive(false);
    }
}

/// The button stays but cannot be pressed where no network can be linked; its reminder may still show.
void GameSettingsPopup::ShowSaveProgress() {
    SaveProgressButton->SetInteractable(GameSettingsSaveProgressPopup->HaveAvailableNetwork());
    if (SaveProgressBadge) {
        SaveProgressBadge->SetActive(SaveProgressNotification->IsMet());
    }
}

void GameSettingsPopup::ShowSwitches() {
    SoundButtonSwitch->TurnOn(!Sounds::Mute());
    MusicButtonSwitch->TurnOn(!Music::Mute());
    HapticButtonSwitch->TurnOn(HapticService::IsEnabled());
    LocalNotifications::SyncPermissionStatus();
    NotificationButtonSwitch->TurnOn(LocalNotifications::GetPermissionStatus() == PermissionStatus::Allowed);
}

void GameSettingsPopup::WhenCreated() {
    HideSellDataRow();
    SoundButtonSwitch->onClick().Add(this, &GameSettingsPopup::OnSoundButtonClick);
    MusicButtonSwitch->onClick().Add(this, &GameSettingsPopup::OnMusicButtonClick);
    HapticButtonSwitch->onClick().Add(this, &GameSettingsPopup::OnHapticButtonClick);
    NotificationButtonSwitch->onClick().Add(this, &GameSettingsPopup::OnNotificationButtonClick);
    LocalizationButton->onClick().Add(this, &GameSettingsPopup::OnLocalizationButtonClick);
    FeedbackButton->onClick().Add(this, &GameSettingsPopup::OnFeedbackButtonClick);
    // TODO(feature): the consent form joins the settings once it exists.
}

void GameSettingsPopup::OnServers() {
    if (const Handle<ServerSelectionUI> popup = UI::ShowPopup(ServerSelection)) {
        popup->Init();
    }
}

void GameSettingsPopup::WhenStarted() {
    RefreshLocalizationContent();
    ShowSwitches();
    ShowSaveProgress();
}

void GameSettingsPopup::WhenDestroyed() {
    SoundButtonSwitch->onClick().Remove(this, &GameSettingsPopup::OnSoundButtonClick);
    MusicButtonSwitch->onClick().Remove(this, &GameSettingsPopup::OnMusicButtonClick);
    HapticButtonSwitch->onClick().Remove(this, &GameSettingsPopup::OnHapticButtonClick);
    NotificationButtonSwitch->onClick().Remove(this, &GameSettingsPopup::OnNotificationButtonClick);
    LocalizationButton->onClick().Remove(this, &GameSettingsPopup::OnLocalizationButtonClick);
    FeedbackButton->onClick().Remove(this, &GameSettingsPopup::OnFeedbackButtonClick);
}

}
