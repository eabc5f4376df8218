#pragma once

#include "meta/events/CalendarLaunch.h"

namespace game {

/// The event calendar opens the champions battle the way its button does.
class CalendarOpenChampionsBattle final : public ICalendarOpen {
public:
    void Open() override;
};

}
