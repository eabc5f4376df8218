/*
 * Opens and folds the settings panel and works out the single badge on its button. All changes by
 * tap or back key go through SetPanelOpen, which keeps the back-key handler registered only while
 * the panel is open. Refresh recomputes the badge and the calendar button from the current profile
 * state.
 */
#include "meta/menu/settings/SettingsTooltipUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/diary/DiaryNotification.h"
#include "meta/events/calendar/EventCalendarButtonUI.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/menu/settings/SaveProgressNotification.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/widgets/AndroidBackButton.h"

namespace game {

DESCRIBE(SettingsTooltipUI, RefreshableUI) {
    FIELD(Notification);
    FIELD(Panel);
    FIELD(CalendarButton).Optional();
    METHOD(OnTap);
    METHOD(ClosePanel);
}

SettingsTooltipUI::SettingsTooltipUI()
    : DiaryNotification(New<game::DiaryNotification>()),
      SaveProgressNotification(New<game::SaveProgressNotification>()) {}

void SettingsTooltipUI::OnTap() {
    SetPanelOpen(!Panel->IsActiveSelf());
}

void SettingsTooltipUI::ClosePanel() {
    SetPanelOpen(false);
}

void SettingsTooltipUI::SetPanelOpen(bool open) {
    Panel->SetActive(open);
    // Removing the handler first means that opening an already open panel still leaves one
    // registration, and closing needs no branch of its own.
    AndroidBackButton::Unregister({this, &SettingsTooltipUI::ClosePanel});
    if (open) {
        AndroidBackButton::Register({this, &SettingsTooltipUI::ClosePanel});
    }
}

/// A hidden button folds its panel.
void SettingsTooltipUI::WhenDisabled() {
    RefreshableUI::WhenDisabled();
    if (Panel) {
        Panel->SetActive(false);
    }
    AndroidBackButton::Unregister({this, &SettingsTooltipUI::ClosePanel});
}

void SettingsTooltipUI::WhenDestroyed() {
    RefreshableUI::WhenDestroyed();
    AndroidBackButton::Unregister({this, &SettingsTooltipUI::ClosePanel});
}

void SettingsTooltipUI::Refresh() {
    if (CalendarButton) {
        // A calendar object without the EventCalendarButtonUI component is treated as locked and
        // hidden.
        const Handle<EventCalendarButtonUI> calendar = CalendarButton->GetComponent<EventCalendarButtonUI>();
        CalendarButton->SetActive(calendar && calendar->IsUnlocked());
    }
    Notification->SetActive(NeedShowNotification());
}

// The sources are asked in turn and the first one that has something to show decides, so the later
// ones are not evaluated then.
bool SettingsTooltipUI::NeedShowNotification() {
    if (Profile().Mailbox().NeedShowNotification()) {
        return true;
    }
    if (CalendarButton) {
        const Handle<EventCalendarButtonUI> calendar = CalendarButton->GetComponent<EventCalendarButtonUI>();
        if (calendar && calendar->NeedShowNotification()) {
            return true;
        }
    }
    if (DiaryNotification->IsMet()) {
        return true;
    }
    return SaveProgressNotification->IsMet();
}

}
