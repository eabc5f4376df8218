// What scenarios ask of the popups of the menus.
#include "engine/scene/Templates.h"
#include "engine/script/ScriptCommands.h"
#include "meta/menu/TabSelector.h"
#include "meta/menu/UI.h"

namespace game {

SCRIPT_COMMAND("popup", "TEMPLATE") {
    UI::ShowPopup(Templates::Require(arguments.TakeText()));
    play.RunFrames();
}

SCRIPT_COMMAND("queue-popup", "TEMPLATE") {
    const Handle<SceneObject> popupTemplate = Templates::Require(arguments.TakeText());
    UI::RegisterPopupAction([popupTemplate] { return UI::ShowPopup(popupTemplate); });
    play.RunFrames();
}

SCRIPT_VALUE("popups") {
    return UI::PopupsCount();
}

SCRIPT_VALUE("popups-locked") {
    return UI::ShowPopupsLocked();
}

SCRIPT_VALUE("tab") {
    return TabSelector::GetLastIndex();
}

}
