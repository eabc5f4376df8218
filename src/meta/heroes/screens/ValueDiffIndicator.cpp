/*
 * Shows a signed change as a coloured number with an up or down arrow; a zero hides the indicator
 * and leaves its text and arrows as they were.
 */
#include "meta/heroes/screens/ValueDiffIndicator.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace game {

DESCRIBE(ValueDiffIndicator, Component) {
    FIELD(Amount);
    FIELD(PositiveColor);
    FIELD(NegativeColor);
    FIELD(ArrowUp);
    FIELD(ArrowDown);
}

void ValueDiffIndicator::SetTo(int value) {
    if (value == 0) {
        SetActive(false);
        return;
    }
    const bool up = value > 0;
    ArrowUp->SetActive(up);
    ArrowDown->SetActive(!up);
    // std::to_string writes the minus itself, so only a gain needs a sign: 5 gives "+5" and -5
    // gives "-5".
    Amount->SetText(up ? "+" + std::to_string(value) : std::to_string(value));
    Amount->SetColor(up ? PositiveColor : NegativeColor);
}

}
