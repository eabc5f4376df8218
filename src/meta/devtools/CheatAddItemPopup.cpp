/*
 * Logs an error and destroys its own scene object on creation, so the window never gets to use its
 * linked controls.
 */
#include "meta/devtools/CheatAddItemPopup.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ModalWindow.h"

namespace game {

DESCRIBE(CheatAddItemPopup, BehaviourWithPlayerProfile) {
    FIELD(ModalWindow).Optional();
    FIELD(ConfigDropdown).Optional();
    FIELD(AmountInput).Optional();
    FIELD(RankInput).Optional();
    FIELD(AddButton).Optional();
    FIELD(SelectionLabel).Optional();
}

// Describes just the link to the button; no click handler is attached, so pressing it opens
// nothing from here.
DESCRIBE(CheatAddItemPopupButton, Component) {
    FIELD(Button).Optional();
}

void CheatAddItemPopup::WhenCreated() {
    engine::Log::Error("Cheat window in production");
    Destroy(GetSceneObject());
}

}
