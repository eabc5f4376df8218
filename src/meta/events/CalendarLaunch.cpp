/*
 * Registers the calendar's groups and its open action with the reflection.
 */
#include "meta/events/CalendarLaunch.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(CalendarGroup, Weekly, Cascade, Roulette, Friends, Pvp, Seasonal, Mini);

DESCRIBE(ICalendarOpen) {}

}
