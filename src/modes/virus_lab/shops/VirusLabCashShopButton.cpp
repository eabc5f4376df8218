/*
 * Opens the battle's cash shop on a button click; without an active battle the click does nothing.
 */
#include "modes/virus_lab/shops/VirusLabCashShopButton.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(VirusLabCashShopButton, Component) {
    FIELD(Button);
    METHOD(Open);
}

void VirusLabCashShopButton::WhenCreated() {
    // Button must be assigned before creation, as it is used here unconditionally.
    Button->onClick().Add(this, &VirusLabCashShopButton::Open);
}

void VirusLabCashShopButton::Open() {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->OpenCashShop();
    }
}

}
