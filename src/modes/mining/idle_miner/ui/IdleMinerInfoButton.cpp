/*
 * Shows the assigned tutorial popup on a click. Button must be assigned before creation, because
 * the click is hooked up there.
 */
#include "modes/mining/idle_miner/ui/IdleMinerInfoButton.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/menu/UI.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(IdleMinerInfoButton, Component) {
    FIELD(Button);
    FIELD(TutorialPopup);
    METHOD(OpenInfo);
}

void IdleMinerInfoButton::WhenCreated() {
    Button->onClick().Add(this, &IdleMinerInfoButton::OpenInfo);
}

void IdleMinerInfoButton::OpenInfo() {
    UI::ShowPopup(TutorialPopup);
}

}
