/*
 * Connects a button's click to opening the idle miner discount through UI; the button must be
 * assigned, as WhenCreated uses it unchecked.
 */
#include "modes/mining/idle_miner/ui/IdleMinerShopButton.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(IdleMinerShopButton, Component) {
    FIELD(Button);
    METHOD(OpenShop);
}

void IdleMinerShopButton::WhenCreated() {
    Button->onClick().Add(this, &IdleMinerShopButton::OpenShop);
}

void IdleMinerShopButton::OpenShop() {
    UI::OpenIdleMinerDiscount();
}

}
