/*
 * Passes a click on to the callback given by the button's owner, together with the button's mode.
 * The click leaves the marker alone; the owner sets it through SetSelected.
 */
#include "modes/mining/dig/screen/MiningQuickModeButtonUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(MiningQuickModeButtonUI, Component) {
    FIELD(Button);
    FIELD(Selected);
    FIELD(Mode);
    METHOD(OnSelected);
}

void MiningQuickModeButtonUI::WhenCreated() {
    Button->onClick().Add(this, &MiningQuickModeButtonUI::OnSelected);
}

void MiningQuickModeButtonUI::OnSelected() {
    // Without a callback a click does nothing.
    if (_onSelectAction) {
        _onSelectAction(Mode);
    }
}

void MiningQuickModeButtonUI::SetSelectAction(std::function<void(QuickMiningMode)> onSelect) {
    _onSelectAction = std::move(onSelect);
}

void MiningQuickModeButtonUI::SetSelected(bool selected) {
    Selected->SetActive(selected);
}

}
