/*
 * Builds one row by cloning the bar template for each launch and passing the clone the window,
 * group and tooltip. SetTo() adds bars without removing earlier ones, so it is meant to be called
 * once per row object.
 */
#include "meta/events/calendar/EventCalendarRowUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/calendar/EventCalendarBarUI.h"
#include "meta/events/calendar/EventCalendarWindow.h"

namespace game {

DESCRIBE(EventCalendarRowUI, Component) {
    FIELD(TodayHighlights);
    FIELD(BarTemplate);
    FIELD(BarsParent);
}

void EventCalendarRowUI::WhenCreated() {
    BarTemplate->GetSceneObject().SetActive(false);
}

void EventCalendarRowUI::SetTo(const EventCalendarModel::Row& row, const EventCalendarWindow& window,
                               const EventCalendarGroupsConfig::GroupInfo* group,
                               Handle<EventCalendarTooltipUI> tooltip) {
    window.ApplyTodayHighlight(TodayHighlights);
    for (const Ref<CalendarLaunch>& launch : row.Launches) {
        const Handle<EventCalendarBarUI> bar = Instantiate(BarTemplate, BarsParent);
        // The template was switched off in WhenCreated(), and its clones start out switched off
        // too.
        bar->GetSceneObject().SetActive(true);
        bar->SetTo(launch, window, group, tooltip);
    }
}

}
