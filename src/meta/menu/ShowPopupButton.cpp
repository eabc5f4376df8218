/*
 * Hands its popup to the menus' shared popup display when Show is called.
 */
#include "meta/menu/ShowPopupButton.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"

namespace game {

DESCRIBE(ShowPopupButton, Component) {
    FIELD(Popup);
    METHOD(Show);
}

void ShowPopupButton::Show() {
    UI::ShowPopup(Popup);
}

}
