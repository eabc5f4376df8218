/*
 * Turns a click into a request to switch one tool on or off. The marker object doubles as the
 * current state, but the click does not change it: the owner handles the request and answers
 * through SetSelected.
 */
#include "modes/mining/dig/screen/MiningQuickToolToggleUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(MiningQuickToolToggleUI, Component) {
    FIELD(Button);
    FIELD(Selected);
    FIELD(Tool);
    FIELD(CountText);
    METHOD(OnClicked);
}

void MiningQuickToolToggleUI::WhenCreated() {
    Button->onClick().Add(this, &MiningQuickToolToggleUI::OnClicked);
}

void MiningQuickToolToggleUI::OnClicked() {
    if (_onToggleAction) {
        // With the marker active the callback receives false, otherwise true.
        _onToggleAction(Tool, !Selected->IsActiveSelf());
    }
}

void MiningQuickToolToggleUI::SetToggleAction(std::function<void(MiningToolType, bool)> onToggle) {
    _onToggleAction = std::move(onToggle);
}

void MiningQuickToolToggleUI::SetSelected(bool selected) {
    Selected->SetActive(selected);
}

void MiningQuickToolToggleUI::SetCount(const std::string& count) {
    CountText->SetText(count);
}

}
