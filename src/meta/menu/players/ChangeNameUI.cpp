/*
 * Runs the rename popup: Init fills in the current name and stores the callback, and OnConfirm
 * validates the typed text, closes the popup and hands the name over.
 */
#include "meta/menu/players/ChangeNameUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/TextInput.h"
#include "presentation/localisation/ProfanityFilterConfig.h"

namespace game {

DESCRIBE(ChangeNameUI, BehaviourWithPlayerProfile) {
    FIELD(NameInput);
    METHOD(OnConfirm);
    METHOD(Close);
    METHOD(OnClose);
}

void ChangeNameUI::Init(const std::string& currentName, Changed onChanged) {
    // Set without notifying, so filling in the old name does not count as typing.
    NameInput->SetTextWithoutNotify(currentName);
    OnChanged = std::move(onChanged);
}

void ChangeNameUI::OnConfirm() {
    const std::string name = NameInput->GetText();
    if (!ProfanityFilterConfig::Validate(name)) {
        return;
    }
    // Moved into a local so that the callback can still run after the popup that held it is
    // destroyed. Closing without confirming never calls it.
    const Changed onChanged = std::move(OnChanged);
    Destroy(GetSceneObject());
    if (onChanged) {
        onChanged(name);
    }
}

void ChangeNameUI::Close() {
    Destroy(GetSceneObject());
}

void ChangeNameUI::OnClose() {
    Close();
}

void ChangeNameUI::WhenCreated() {
    // Loading starts with the popup, ahead of the Validate call in OnConfirm.
    ProfanityFilterConfig::LoadAsync();
}

}
