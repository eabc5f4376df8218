/*
 * Drives the settings popup from its creation to its end. Creation decides which optional rows
 * show and attaches the listeners, the start fills in the texts and switches, and destruction
 * detaches the same listeners. A click on a switch changes the value at the service that owns it
 * and then reads it back for display, so the popup keeps no copy that could drift. The
 * notification request and the language choice finish later, through callbacks that hold a handle
 * to the popup and test it before use.
 */
#include "meta/menu/GameSettingsPopup.h"

#include "core/services/ApplicationConfig.h"
#include "core/services/HapticService.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "meta/ads/mediation/AdMediationSdk.h"
#include "meta/analytics/Analytics.h"
#include "meta/analytics/CheckAgreements.h"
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
#include "meta/promo/PromoCodePopupUI.h"
#include "platform/browser/Browser.h"
#include "presentation/audio/Music.h"
#include "presentation/audio/Sounds.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ButtonSwitch.h"

namespace game {

// Fields marked Optional may be left unset, so each use of those handles is tested first. The
// other handles are used without a test and must be set in the template.
DESCRIBE(GameSettingsPopup, BehaviourWithPlayerProfile) {
    FIELD(SoundButtonSwitch);
    FIELD(MusicButtonSwitch);
    FIELD(HapticButtonSwitch);
    FIELD(NotificationButtonSwitch);
    FIELD(SellDataButtonSwitch).Optional();
    FIELD(ManagePrivacyButton).Optional();
    FIELD(LocalizationButton);
    FIELD(LocalizationButtonText);
    FIELD(SwitchLanguageUI);
    FIELD(FeedbackButton);
    FIELD(SaveProgressButton);
    FIELD(SaveProgressBadge).Optional();
    FIELD(VersionText);
    FIELD(VersionTextKey);
    FIELD(DeleteAccountConfirmation);
    FIELD(GameSettingsSaveProgressPopup);
    FIELD(PromoCodePopup).Optional();
    FIELD(ChangeServerButton).Optional();
    FIELD(ServerSelectionPopup);
    // These handlers get no listener in AddListeners; they are registered here by name instead.
    METHOD(Close);
    METHOD(OnSaveProgress);
    METHOD(OnDeleteAccount);
    METHOD(OnPromoCode);
    METHOD(Terms);
    METHOD(Privacy);
}

namespace {

/// The consent form's error codes, as the ad service reports them.
std::string CmpErrorName(int code) {
    // Codes outside 1 to 3 share one name, so the caller logs the error's own message beside it.
    switch (code) {
    case 1:
        return "IntegrationError";
    case 2:
        return "FormUnavailable";
    case 3:
        return "FormNotRequired";
    default:
        return "Unspecified";
    }
}

void SendNotifOptions(const char* result) {
    engine::Json parameters = engine::Json::MakeObject();
    parameters.Set("Result", result);
    Analytics::SendEvent("NotifOptions", parameters);
}

/// The template that the main screen's settings button opens.
constexpr std::string_view TemplateName = "Menu/Settings/GameSettings";

bool NotificationsAllowed() {
    // Only Allowed counts as on. Every other status, the block set from this popup included, shows
    // as off.
    return LocalNotifications::GetPermissionStatus() == PermissionStatus::Allowed;
}

}

// The member hides the type of the same name inside the class, so the type has to be written with
// its namespace.
GameSettingsPopup::GameSettingsPopup() : SaveProgressNotification(New<game::SaveProgressNotification>()) {}

std::string GameSettingsPopup::Version() {
    return ApplicationConfig::Version();
}

void GameSettingsPopup::Close() {
    Destroy(GetSceneObject());
}

void GameSettingsPopup::RefreshLocalizationContent() {
    VersionText->SetText(Localized(VersionTextKey, Version()));
    // Without a current locale the button keeps the text it had.
    if (const auto locale = Localization::GetLocale()) {
        LocalizationButtonText->SetText(locale->Title);
    }
}

void GameSettingsPopup::OnSoundButtonClick() {
    Sounds::SetMute(!Sounds::Mute());
    // Mute is the opposite of the switch, so the value read back is negated: muted sound shows as
    // off.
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

void GameSettingsPopup::OnNotificationButtonClick() {
    // The permission status picks the branch, not the position of the switch, so a click after a
    // refused request asks again.
    if (NotificationsAllowed()) {
        SendNotifOptions("Off");
        // What is scheduled already is dropped at the plan's next refresh.
        LocalNotifications::SetPermissionStatus(PermissionStatus::NotificationsBlockedForApp);
    } else {
        SendNotifOptions("On");
        // The answer may come after the popup has closed, so the callback captures a handle and
        // tests it instead of using the popup directly.
        const Handle<GameSettingsPopup> self = this;
        LocalNotifications::RequestNotificationPermission([self](PermissionStatus status) {
            engine::Log::Info(
                engine::Format("Notification request permission completed {0}", static_cast<int>(status)));
            if (self) {
                self->ShowNotificationSwitch();
            }
        });
    }
    // This completes the change to off. After a request it shows the status known so far, and the
    // callback refreshes the switch again once the answer is there.
    ShowNotificationSwitch();
}

void GameSettingsPopup::ShowNotificationSwitch() {
    NotificationButtonSwitch->TurnOn(NotificationsAllowed());
}

void GameSettingsPopup::OnManagePrivacyClick() {
    // The callback captures nothing of the popup, so it does not depend on the popup still being
    // open when the form ends.
    AdMediationSdk::Instance().ShowConsentFormForExistingUser([](const std::optional<AdErrorInfo>& error) {
        if (error) {
            engine::Log::Warning(
                engine::Format("[GameSettings] CMP error: {0} - {1}", CmpErrorName(error->Code), error->Message));
            // Leaving here means that an error passes no new consent on to CheckAgreements.
            return;
        }
        engine::Log::Info("[GameSettings] CMP consent updated");
        const AdMediationSdk& sdk = AdMediationSdk::Instance();
        // The callback carries only an error, so both consent values are fetched from the ad
        // service once the form has succeeded.
        CheckAgreements::UpdateConsentFromCmp(sdk.UserConsent(), sdk.DoNotSell());
    });
}

/// After a choice the main menu is made anew in the new language, with these settings open again over it.
void GameSettingsPopup::OnLocalizationButtonClick() {
    const Handle<game::SwitchLanguageUI> list = UI::ShowPopup(SwitchLanguageUI);
    const Handle<GameSettingsPopup> self = this;
    // The handler goes on the list that ShowPopup returned, and it does nothing if these settings
    // are gone by the time a language is chosen.
    list->OnSwitchLanguage = [self] {
        if (self) {
            self->ReopenInNewMenu();
        }
    };
}

/// A popup lives in its scene, so the new settings are made from the same template once the new menu stands.
void GameSettingsPopup::ReopenInNewMenu() {
    // The callback takes no handle to this popup, because Close on the next line destroys it; the
    // template is looked up by name when the callback runs.
    Game::OpenMainMenu(nullptr, true, [] { UI::ShowPopup(Templates::Load<GameSettingsPopup>(TemplateName)); });
    Close();
}

void GameSettingsPopup::OnFeedbackButtonClick() {
    SupportMail::Send(Profile(), Version());
}

void GameSettingsPopup::OnSaveProgress() {
    SaveProgressNotification::MarkClicked();
    if (SaveProgressBadge) {
        // The badge is hidden directly, since its condition is evaluated only when the popup
        // starts.
        SaveProgressBadge->SetActive(false);
    }
    UI::ShowPopup(GameSettingsSaveProgressPopup);
}

void GameSettingsPopup::OnDeleteAccount() {
    UI::ShowPopup(DeleteAccountConfirmation);
}

void GameSettingsPopup::OnPromoCode() {
    // Without a promo code popup in the template the press has no effect.
    if (PromoCodePopup) {
        UI::ShowPopup(PromoCodePopup);
    }
}

/// The address may be a text key, so that each language can have its own page.
void GameSettingsPopup::Terms() {
    Browser::OpenUrl(TryLocalized(Purchaser::TermsUrl()));
}

/// Under the data-protection rules the consent form opens instead of the policy.
void GameSettingsPopup::Privacy() {
    if (CheckAgreements::IsGDPR()) {
        OnManagePrivacyClick();
        return;
    }
    Browser::OpenUrl(TryLocalized(Purchaser::PrivacyUrl()));
}

/// The sale of personal data is not offered: its row stays hidden.
void GameSettingsPopup::HideSellDataRow() {
    if (!SellDataButtonSwitch) {
        return;
    }
    // The parent is switched off rather than the switch itself, so that the whole row disappears
    // with it.
    if (const Handle<Transform> row = SellDataButtonSwitch->GetTransform().Parent()) {
        row->GetSceneObject().SetActive(false);
    }
}

/// The button stays but cannot be pressed where no network can be linked; its reminder may still show.
void GameSettingsPopup::ShowSaveProgress() {
    // The save progress popup is asked through its field, without being shown first.
    SaveProgressButton->SetInteractable(GameSettingsSaveProgressPopup->HaveAvailableNetwork());
    if (SaveProgressBadge) {
        SaveProgressBadge->SetActive(SaveProgressNotification->IsMet());
    }
}

void GameSettingsPopup::ShowSwitches() {
    SoundButtonSwitch->TurnOn(!Sounds::Mute());
    MusicButtonSwitch->TurnOn(!Music::Mute());
    HapticButtonSwitch->TurnOn(HapticService::IsEnabled());
    // The stored status may be stale: the player can change the permission in the system's settings.
    LocalNotifications::SyncPermissionStatus();
    ShowNotificationSwitch();
}

// Settles what does not depend on the current settings: which rows are visible and who listens to
// the buttons. The values follow in WhenStarted.
void GameSettingsPopup::WhenCreated() {
    HideSellDataRow();
    if (ManagePrivacyButton) {
        ManagePrivacyButton->GetSceneObject().SetActive(CheckAgreements::IsGDPR());
    }
    AddListeners();
}

// Each Add has its matching Remove in WhenDestroyed, under the same test for an optional button. A
// new listener has to be entered in both places.
void GameSettingsPopup::AddListeners() {
    SoundButtonSwitch->onClick().Add(this, &GameSettingsPopup::OnSoundButtonClick);
    MusicButtonSwitch->onClick().Add(this, &GameSettingsPopup::OnMusicButtonClick);
    HapticButtonSwitch->onClick().Add(this, &GameSettingsPopup::OnHapticButtonClick);
    NotificationButtonSwitch->onClick().Add(this, &GameSettingsPopup::OnNotificationButtonClick);
    LocalizationButton->onClick().Add(this, &GameSettingsPopup::OnLocalizationButtonClick);
    FeedbackButton->onClick().Add(this, &GameSettingsPopup::OnFeedbackButtonClick);
    if (ManagePrivacyButton) {
        ManagePrivacyButton->onClick().Add(this, &GameSettingsPopup::OnManagePrivacyClick);
    }
    if (ChangeServerButton) {
        ChangeServerButton->onClick().Add(this, &GameSettingsPopup::OnChangeServerClick);
    }
}

void GameSettingsPopup::OnChangeServerClick() {
    // Init runs on the popup that was actually opened, and is skipped when none came back.
    if (const Handle<ServerSelectionUI> popup = UI::ShowPopup(ServerSelectionPopup)) {
        popup->Init();
    }
}

// Reads the current values once; after that, each click handler updates its own switch.
void GameSettingsPopup::WhenStarted() {
    RefreshLocalizationContent();
    ShowSwitches();
    ShowSaveProgress();
}

// Detaches exactly what AddListeners attached, pair by pair, so that no button keeps a call to a
// destroyed popup.
void GameSettingsPopup::WhenDestroyed() {
    SoundButtonSwitch->onClick().Remove(this, &GameSettingsPopup::OnSoundButtonClick);
    MusicButtonSwitch->onClick().Remove(this, &GameSettingsPopup::OnMusicButtonClick);
    HapticButtonSwitch->onClick().Remove(this, &GameSettingsPopup::OnHapticButtonClick);
    NotificationButtonSwitch->onClick().Remove(this, &GameSettingsPopup::OnNotificationButtonClick);
    LocalizationButton->onClick().Remove(this, &GameSettingsPopup::OnLocalizationButtonClick);
    FeedbackButton->onClick().Remove(this, &GameSettingsPopup::OnFeedbackButtonClick);
    if (ManagePrivacyButton) {
        ManagePrivacyButton->onClick().Remove(this, &GameSettingsPopup::OnManagePrivacyClick);
    }
    if (ChangeServerButton) {
        ChangeServerButton->onClick().Remove(this, &GameSettingsPopup::OnChangeServerClick);
    }
}

}
