/*
 * Turns pointer events into showing and hiding one tooltip, which is made on first use. With
 * BlockTouch, pressing shows it and letting go hides it; otherwise a click shows it and these
 * handlers never hide it.
 */
#include "presentation/widgets/tooltips/ShowTooltipOnPress.h"

#include "engine/reflect/Describe.h"
#include "presentation/widgets/tooltips/TooltipsManager.h"

namespace game {

DESCRIBE(ShowTooltipOnPress, Component) {
    FIELD(BackTouchBehaviour);
}

AbstractTooltip& ShowTooltipOnPress::Tooltip() {
    if (!_tooltip) {
        _tooltip = CreateTooltip();
        TooltipsManager::RegisterTooltip(_tooltip);
        // Passed on once, so the field has to be set before the first use.
        _tooltip->SetBackTouchBehaviour(BackTouchBehaviour);
    }
    return *_tooltip;
}

void ShowTooltipOnPress::OnPointerDown(PointerEvent&) {
    if (ShowsWhileHeld()) {
        Tooltip().Show();
    }
}

void ShowTooltipOnPress::OnPointerUp(PointerEvent&) {
    if (ShowsWhileHeld()) {
        Tooltip().Hide();
    }
}

void ShowTooltipOnPress::OnPointerClick(PointerEvent&) {
    // A tooltip that is still fading out counts as visible, so a click does not restart it.
    if (!ShowsWhileHeld() && !Tooltip().IsVisible()) {
        Tooltip().Show();
    }
}

bool ShowTooltipOnPress::ShowsWhileHeld() const {
    return BackTouchBehaviour == TooltipBackTouchBehaviour::BlockTouch;
}

}
