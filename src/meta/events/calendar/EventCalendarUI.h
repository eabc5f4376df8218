#pragma once

#include "meta/events/calendar/EventCalendarModel.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>

namespace engine {
class Transform;
}

namespace game {

class EventCalendarDatesRowUI;
class EventCalendarGroupsConfig;
class EventCalendarRowUI;
class EventCalendarTooltipUI;
class Text;
struct EventCalendarWindow;

/// The event calendar popup: a week around today, one row an event and one bar a launch. It is built once, when it
/// opens, and remembers the visit for the main menu's badge.
class EventCalendarUI final : public BehaviourWithPlayerProfile {
public:
    static constexpr std::int32_t DaysCount = 7;

    Ref<EventCalendarGroupsConfig> Groups;
    Handle<Text> Date;
    Handle<EventCalendarDatesRowUI> Dates;
    Handle<EventCalendarRowUI> RowTemplate;
    Handle<engine::Transform> RowsParent;
    Handle<EventCalendarTooltipUI> Tooltip;
    std::int32_t DaysBefore = 2;
    EventCalendarModel Model;

private:
    DESCRIBED;

    void WhenCreated() override;
    void WhenStarted() override;
    void ShowRows(const EventCalendarWindow& window);
};

}
