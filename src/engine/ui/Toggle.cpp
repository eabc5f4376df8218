/*
 * Holds an on or off state that a left click flips, and shows it by activating one mark and
 * deactivating the other through ShowState.
 */
#include "engine/ui/Toggle.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace engine {

DESCRIBE(Toggle, Selectable) {
    FIELD(OnMark).Optional();
    FIELD(OffMark).Optional();
    FIELD(_isOn);
    METHOD(SetIsOn);
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn != _isOn) {
        // State and marks change before the event, so its handlers already see the new state.
        SetIsOnWithoutNotify(isOn);
        OnValueChanged(isOn);
    }
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    ShowState();
}

void Toggle::OnPointerClick(PointerEvent& event) {
    if (event.Button == PointerButton::Left && IsInteractable()) {
        SetIsOn(!_isOn);
    }
}

void Toggle::ShowState() {
    Selectable::ShowState();
    if (OnMark) {
        OnMark->SetActive(_isOn);
    }
    if (OffMark) {
        OffMark->SetActive(!_isOn);
    }
}

}
