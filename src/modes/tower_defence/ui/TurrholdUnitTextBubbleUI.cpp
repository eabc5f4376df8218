/*
 * Overrides the base bubble's clock with the engine's Time::Now() and adds no state.
 */
#include "modes/tower_defence/ui/TurrholdUnitTextBubbleUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace game {

DESCRIBE(TurrholdUnitTextBubbleUI, UnitTextBubbleUI) {}

float TurrholdUnitTextBubbleUI::CurrentTime() const {
    return Time::Now();
}

}
