/*
 * Passes its button's clicks to an action supplied by the owner, and shows or hides a selected
 * mark on request. A click does not change the mark by itself.
 */
#include "modes/mining/dig/screen/MiningEditorSelectorButtonUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(MiningEditorSelectorButtonUI, Component) {
    FIELD(Button);
    FIELD(Selected);
    METHOD(OnButtonClicked);
}

void MiningEditorSelectorButtonUI::WhenCreated() {
    Button->onClick().Add(this, &MiningEditorSelectorButtonUI::OnButtonClicked);
}

// Replaces both actions, so it can be called again to reuse the button.
void MiningEditorSelectorButtonUI::SetTo(std::function<void(MiningEditorSelectorButtonUI&)> clickAction,
                                         std::function<void()> selectAction) {
    _clickAction = std::move(clickAction);
    _selectAction = std::move(selectAction);
}

void MiningEditorSelectorButtonUI::SetSelected(bool selected) {
    Selected->SetActive(selected);
}

void MiningEditorSelectorButtonUI::OnButtonClicked() {
    // Calling an empty std::function throws, so a click before SetTo is ignored.
    if (_clickAction) {
        _clickAction(*this);
    }
}

}
