#include "meta/menu/settings/SettingsTooltipUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/diary/DiaryNotification.h"
#include "meta/mail/MailboxComponent.h"
#include "meta/menu/settings/SaveProgressNotification.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(SettingsTooltipUI, RefreshableUI) {
    FIELD(Notification);
    FIELD(Panel);
    FIELD(CalendarButton).Optional();
    METHOD(OnTap);
}

SettingsTooltipUI::SettingsTooltipUI()
    : DiaryNotification(New<game::DiaryNotification>()),
      SaveProgressNotification(New<game::SaveProgressNotification>()) {}

void SettingsTooltipUI::OnTap() {
    Panel->SetActive(!Panel->IsActiveSelf());
}

void SettingsTooltipUI::Refresh() {
    if (CalendarButton) {
        // TODO(feature): shown while the event calendar is unlocked (EventCalendarButtonUI::IsUnlocked).
        CalendarButton->SetActive(false);
    }
    Notification->SetActive(NeedShowNotification());
}

bool SettingsTooltipUI::NeedShowNotification() {
    if (Profile().Mailbox().NeedShowNotification()) {
        return true;
    }
    // TODO(feature): the event calendar's badge (EventCalendarButtonUI::NeedShowNotification).
    if (DiaryNotification->IsMet()) {
        return true;
    }
    return SaveProgressNotification->IsMet();
}

}
