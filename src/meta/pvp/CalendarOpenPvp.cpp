/*
 * Opens the alternative modes screen first, and shows the arena popup only if that call returns
 * true.
 */
#include "meta/pvp/CalendarOpenPvp.h"

#include "engine/reflect/Describe.h"
#include "meta/campaign/stage_modes/AlternativeModesUI.h"
#include "meta/menu/UI.h"
#include "meta/pvp/PvpUI.h"

namespace game {

DESCRIBE(CalendarOpenPvp, ICalendarOpen) {
    FIELD(PvpUI);
}

void CalendarOpenPvp::Open() {
    if (UI::OpenAlternativeModes(BattleType::None)) {
        UI::ShowPopup(PvpUI);
    }
}

}
