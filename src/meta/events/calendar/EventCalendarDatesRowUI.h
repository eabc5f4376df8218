#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace game {

class Text;
struct EventCalendarWindow;

/// The calendar's head: the weekday and the date over each column, today's column marked.
class EventCalendarDatesRowUI final : public Component {
public:
    std::vector<Handle<Text>> DayTexts;
    std::vector<Handle<Text>> DateTexts;
    std::vector<Handle<SceneObject>> TodayHighlights;

    void SetTo(const EventCalendarWindow& window);

private:
    DESCRIBED;
};

}
