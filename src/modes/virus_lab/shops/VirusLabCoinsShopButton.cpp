/*
 * Opens the battle's coins shop on a button click; without an active battle the click does
 * nothing.
 */
#include "modes/virus_lab/shops/VirusLabCoinsShopButton.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(VirusLabCoinsShopButton, Component) {
    FIELD(Button);
    METHOD(Open);
}

void VirusLabCoinsShopButton::WhenCreated() {
    // Button must be assigned before creation, as it is used here unconditionally.
    Button->onClick().Add(this, &VirusLabCoinsShopButton::Open);
}

void VirusLabCoinsShopButton::Open() {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->OpenCoinsShop();
    }
}

}
