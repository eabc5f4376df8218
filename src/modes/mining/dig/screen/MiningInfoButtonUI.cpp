/*
 * Subscribes to its button on creation, so that a click opens a popup from the template set in
 * InfoPopupTemplate.
 */
#include "modes/mining/dig/screen/MiningInfoButtonUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(MiningInfoButtonUI, Component) {
    FIELD(InfoPopupTemplate);
    FIELD(InfoButton);
    METHOD(ShowInfo);
}

void MiningInfoButtonUI::WhenCreated() {
    InfoButton->onClick().Add(this, &MiningInfoButtonUI::ShowInfo);
}

void MiningInfoButtonUI::ShowInfo() {
    UI::ShowPopup(InfoPopupTemplate);
}

}
