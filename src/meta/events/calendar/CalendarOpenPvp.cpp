/*
 * Opens the modes screen with no battle type chosen, then shows PvpUI as a popup if one is set.
 */
#include "meta/events/calendar/CalendarOpenPvp.h"

#include "battle/runtime/arena/BattleType.h"
#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"

namespace game {

DESCRIBE(CalendarOpenPvp, ICalendarOpen) {
    FIELD(PvpUI).Optional();
}

void CalendarOpenPvp::Open() {
    UI::OpenAlternativeModes(BattleType::None);
    if (PvpUI) {
        UI::ShowPopup(PvpUI);
    }
}

}
