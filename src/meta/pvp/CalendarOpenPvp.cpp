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
    UI::OpenAlternativeModes(BattleType::None);
    const Handle<SceneObject> modes = UI::ActivePopup();
    if (modes && modes->GetComponent<AlternativeModesUI>()) {
        UI::ShowPopup(PvpUI);
    }
}

}
