/*
 * Makes one button for each locale from a template it then hides; a click starts a routine that
 * loads the locale, waiting frame by frame, switches to it, destroys the list and then tells the
 * opener.
 */
#include "meta/menu/SwitchLanguageUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "meta/notifications/scheduled/ScheduledNotificationsComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(SwitchLanguageUI, BehaviourWithPlayerProfile) {
    FIELD(Button);
    FIELD(SelectedSkin);
    FIELD(UnselectedSkin);
}

Routine SwitchLanguageUI::SwitchLanguage(SystemLanguage language) {
    // Locked before the first wait, so that a second click cannot start another switch while this
    // one loads.
    for (const Handle<game::Button>& button : Buttons) {
        button->SetInteractable(false);
    }
    const Ref<LocaleRequest> request = Localization::LoadLocaleAsync(language);
    // A null request means there is nothing to wait for.
    while (request && !request->IsDone) {
        co_yield NextFrame;
    }
    // Cancelled on a change, so that the reminders come again in the new language at the next refresh.
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (language != Localization::Language() && profile) {
        profile->ScheduledNotifications().CancelAll();
    }
    // Set only after the comparison above, which needs the old language, and before the unload, so
    // that the old locale is no longer the current one by then.
    Localization::SetLanguage(language);
    Localization::UnloadUnusedLocales();
    Destroy(GetSceneObject());
    if (OnSwitchLanguage) {
        OnSwitchLanguage();
    }
}

void SwitchLanguageUI::AddButton(const LocalizationConfig::Locale& locale) {
    const Handle<game::Button> copy = Instantiate(Button, Button->GetTransform().Parent());
    const SystemLanguage language = locale.Language;
    copy->onClick().Add([self = Handle<SwitchLanguageUI>(this), language] {
        if (self) {
            self->StartRoutine(self->SwitchLanguage(language));
        }
    });
    // With the default skins, the current language gets 2 and the others 0.
    copy->SetSkin(language == Localization::Language() ? SelectedSkin : UnselectedSkin);
    if (const Handle<Label> title = copy->GetComponentInChildren<Label>()) {
        title->SetText(locale.Title);
    }
    Buttons.push_back(copy);
}

void SwitchLanguageUI::WhenCreated() {
    for (const LocalizationConfig::Locale& locale : Localization::Locales()) {
        AddButton(locale);
    }
    Button->SetActive(false);
}

}
