/*
 * Forwards the calendar's open request to the button's static Open, so both share its checks.
 */
#include "meta/events/champions/CalendarOpenChampionsBattle.h"

#include "engine/reflect/Describe.h"
#include "meta/events/champions/ChampionsBattleButton.h"

namespace game {

DESCRIBE(CalendarOpenChampionsBattle, ICalendarOpen) {}

void CalendarOpenChampionsBattle::Open() {
    ChampionsBattleButton::Open();
}

}
