/*
 * Passes a click on its button to the FrontierUI found through the parent lookup and closes that
 * screen; without one, the click does nothing.
 */
#include "meta/events/frontier/screens/FrontierExitButton.h"

#include "engine/reflect/Describe.h"
#include "meta/events/frontier/screens/FrontierUI.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(FrontierExitButton, Component) {
    FIELD(Button);
    METHOD(Exit);
}

void FrontierExitButton::WhenCreated() {
    Button->onClick().Add(this, &FrontierExitButton::Exit);
}

void FrontierExitButton::Exit() {
    if (const Handle<FrontierUI> screen = GetComponentInParent<FrontierUI>()) {
        screen->Close();
    }
}

}
