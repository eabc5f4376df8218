/*
 * Shows the popup it refers to through UI, and does nothing while there is no profile.
 */
#include "meta/promo/PromoCodeButton.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/promo/PromoCodePopupUI.h"

namespace game {

DESCRIBE(PromoCodeButton, Component) {
    FIELD(Popup);
    METHOD(Open);
}

void PromoCodeButton::Open() {
    if (HasProfile()) {
        UI::ShowPopup(Popup);
    }
}

}
