#pragma once

#include "engine/scene/Component.h"
#include "meta/events/CalendarLaunch.h"
#include "meta/events/calendar/EventCalendarGroupsConfig.h"
#include "meta/events/calendar/EventCalendarWindow.h"

#include <cstdint>

namespace engine {
class Image;
class RectTransform;
}

namespace game {

class Button;
class EventCalendarTooltipUI;
class Text;

/// One launch in a calendar row: a bar across the days it runs, in its group's colour, with the event's icon and,
/// when it is wide enough, its caption. A tap shows the launch's tooltip.
class EventCalendarBarUI final : public Component {
public:
    Handle<engine::RectTransform> Rect;
    Handle<engine::Image> Background;
    Handle<engine::Image> Icon;
    Handle<Text> Caption;
    Handle<Button> ShowTooltip;
    float Inset = 2.0f;
    float Height = 70.0f;
    std::int32_t MinDaysForCaption = 2;

    void SetTo(const Ref<CalendarLaunch>& launch, const EventCalendarWindow& window,
               const EventCalendarGroupsConfig::GroupInfo* group, Handle<EventCalendarTooltipUI> tooltip);
    const Ref<CalendarLaunch>& Launch() const { return _launch; }

private:
    DESCRIBED;

    void WhenCreated() override;
    void OnTap();

    Ref<CalendarLaunch> _launch;
    EventCalendarWindow _window;
    Handle<EventCalendarTooltipUI> _tooltip;
};

}
