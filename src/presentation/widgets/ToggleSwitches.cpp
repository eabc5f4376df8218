/*
 * Puts a set of looks into an on or an off state. GenericSwitcherUI keeps the state in IsOn and
 * passes it to each IToggleSwitch, which turns objects on and off or sets opacities. Enabling
 * replays IsOn, so the authored value shows without a call.
 */
#include "presentation/widgets/ToggleSwitches.h"

#include "core/extensions/SetAllActive.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

DESCRIBE(SceneObjectSwitch, IToggleSwitch) {
    FIELD(OnObjects);
    FIELD(OffObjects);
}

DESCRIBE(CanvasGroupAlphaSwitch::Config) {
    FIELD(CanvasGroup);
    FIELD(OnAlpha);
    FIELD(OffAlpha);
}

DESCRIBE(CanvasGroupAlphaSwitch, IToggleSwitch) {
    FIELD(Switchers);
}

DESCRIBE(GenericSwitcherUI, Component) {
    FIELD(IsOn);
    FIELD(Switchers);
    METHOD(SetState);
}

void SceneObjectSwitch::SetState(bool state) {
    SetAllActive(OnObjects, state);
    // Runs second, so an object in both lists follows the off group.
    SetAllActive(OffObjects, !state);
}

void CanvasGroupAlphaSwitch::SetState(bool state) {
    for (const Config& config : Switchers) {
        // Entries without a canvas group are passed over.
        if (config.CanvasGroup) {
            config.CanvasGroup->SetAlpha(state ? config.OnAlpha : config.OffAlpha);
        }
    }
}

void GenericSwitcherUI::SetState(bool state) {
    IsOn = state;
    for (const Ref<IToggleSwitch>& switcher : Switchers) {
        switcher->SetState(state);
    }
}

void GenericSwitcherUI::WhenEnabled() {
    SetState(IsOn);
}

}
