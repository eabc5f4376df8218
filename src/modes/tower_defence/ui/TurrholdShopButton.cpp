/*
 * Opens the event's discount window when its button is clicked; the click is bound once, when the
 * component is created.
 */
#include "modes/tower_defence/ui/TurrholdShopButton.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(TurrholdShopButton, Component) {
    FIELD(Button);
    METHOD(OpenShop);
}

void TurrholdShopButton::WhenCreated() {
    Button->onClick().Add(this, &TurrholdShopButton::OpenShop);
}

void TurrholdShopButton::OpenShop() {
    UI::OpenTurrholdDiscount();
}

}
