/*
 * Opens the calendar popup and decides whether its badge shows, by comparing the current time with
 * the visit stored in the player prefs. EventCalendarUI writes that visit under LastVisitKey when
 * it is created.
 */
#include "meta/events/calendar/EventCalendarButtonUI.h"

#include "core/assets/PlayerPrefs.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/calendar/EventCalendarUI.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/TimeComponent.h"

#include <algorithm>

namespace game {

DESCRIBE(EventCalendarButtonUI, Component) {
    FIELD(Notification).Optional();
    FIELD(EventCalendarUI);
    FIELD(Feature).Optional();
    METHOD(OnCalendar);
}

bool EventCalendarButtonUI::IsUnlocked() const {
    return !Feature || Feature->IsUnlocked();
}

std::int32_t EventCalendarButtonUI::LastVisitTimestamp() {
    const std::int32_t stored = PlayerPrefsInt(LastVisitKey, 0).Value();
    // Guards against a clock that was set back: a stored visit in the future counts as now, so the
    // elapsed time is never negative.
    return std::min(stored, TimeComponent::TimestampWithUtcOffset());
}

bool EventCalendarButtonUI::NeedShowNotification() const {
    if (!IsUnlocked()) {
        return false;
    }
    // True from exactly 604800 seconds on. A missing visit reads as 0, so a player who never
    // looked gets the badge.
    return TimeComponent::TimestampWithUtcOffset() - LastVisitTimestamp() > NotificationPeriod - 1;
}

void EventCalendarButtonUI::OnCalendar() {
    UI::ShowPopup(EventCalendarUI);
    // Runs after the popup is requested, so that the badge is worked out from the visit as stored
    // by then.
    Refresh();
}

void EventCalendarButtonUI::Refresh() {
    if (Notification) {
        Notification->SetActive(NeedShowNotification());
    }
}

}
