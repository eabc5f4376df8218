#include "modes/virus_lab/shops/VirusLabShopButton.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "presentation/widgets/Button.h"

namespace game {

// Hooks the button's click once at creation, so that each press opens the virus lab's discount
// screen through UI.
DESCRIBE(VirusLabShopButton, Component) {
    FIELD(Button);
    METHOD(Open);
}

void VirusLabShopButton::WhenCreated() {
    Button->onClick().Add(this, &VirusLabShopButton::Open);
}

void VirusLabShopButton::Open() {
    UI::OpenVirusLabDiscount();
}

}
