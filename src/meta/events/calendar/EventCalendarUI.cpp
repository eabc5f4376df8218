/*
 * Builds the calendar popup in two steps. On creation it hides the row template, reports the visit
 * and stores its time; on start it makes one window around today, fills the model from the
 * player's profile and draws the date, the head and the rows from that same window. Sharing one
 * window keeps columns and bars aligned even if midnight passes meanwhile.
 */
#include "meta/events/calendar/EventCalendarUI.h"

#include "core/assets/PlayerPrefs.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/analytics/Analytics.h"
#include "meta/events/calendar/EventCalendarButtonUI.h"
#include "meta/events/calendar/EventCalendarDatesRowUI.h"
#include "meta/events/calendar/EventCalendarGroupsConfig.h"
#include "meta/events/calendar/EventCalendarRowUI.h"
#include "meta/events/calendar/EventCalendarTooltipUI.h"
#include "meta/events/calendar/EventCalendarWindow.h"
#include "meta/profile/TimeComponent.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(EventCalendarUI, Component) {
    FIELD(Groups);
    FIELD(Date);
    FIELD(Dates);
    FIELD(RowTemplate);
    FIELD(RowsParent);
    FIELD(Tooltip);
    FIELD(DaysBefore);
}

void EventCalendarUI::WhenCreated() {
    RowTemplate->GetSceneObject().SetActive(false);
    Analytics::SendEvent("VisitCalendar");
    // The key is shared with EventCalendarButtonUI, which reads this time for its badge.
    PlayerPrefsInt(EventCalendarButtonUI::LastVisitKey).Set(TimeComponent::TimestampWithUtcOffset(), true);
}

void EventCalendarUI::WhenStarted() {
    // With DaysBefore at 2 the seven columns are two past days, today and four days ahead.
    const EventCalendarWindow window = EventCalendarWindow::Create(DaysBefore, DaysCount);
    Model.Build(Profile(), window, *Groups);
    Date->SetText(window.ColumnDate(window.TodayIndex).ToString("dd.MM.yyyy", engine::Culture::Invariant));
    Dates->SetTo(window);
    ShowRows(window);
}

void EventCalendarUI::ShowRows(const EventCalendarWindow& window) {
    for (const EventCalendarModel::Row& row : Model.Rows) {
        const Handle<EventCalendarRowUI> view = Instantiate(RowTemplate, RowsParent);
        view->GetSceneObject().SetActive(true);
        // Get() gives null for a group without an entry, which the bars accept. All rows share the
        // one tooltip.
        view->SetTo(row, window, Groups->Get(row.Group), Tooltip);
    }
}

}
