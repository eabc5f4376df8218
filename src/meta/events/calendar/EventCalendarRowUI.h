#pragma once

#include "engine/scene/Component.h"
#include "meta/events/calendar/EventCalendarGroupsConfig.h"
#include "meta/events/calendar/EventCalendarModel.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class EventCalendarBarUI;
class EventCalendarTooltipUI;
struct EventCalendarWindow;

/// One event's row of the calendar: a bar for each of its launches over the day columns.
class EventCalendarRowUI final : public Component {
public:
    std::vector<Handle<SceneObject>> TodayHighlights;
    Handle<EventCalendarBarUI> BarTemplate;
    Handle<engine::Transform> BarsParent;

    void SetTo(const EventCalendarModel::Row& row, const EventCalendarWindow& window,
               const EventCalendarGroupsConfig::GroupInfo* group, Handle<EventCalendarTooltipUI> tooltip);

private:
    DESCRIBED;

    void WhenCreated() override;
};

}
