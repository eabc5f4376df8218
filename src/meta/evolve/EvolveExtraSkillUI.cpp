/*
 * Connects a tile's button to its tooltip: creation subscribes OnTap to the click, and a tap shows
 * the tooltip if there is one.
 */
#include "meta/evolve/EvolveExtraSkillUI.h"

#include "engine/reflect/Describe.h"
#include "meta/evolve/EvolveSkillTooltipUI.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(EvolveExtraSkillUI, Component) {
    FIELD(Button);
    FIELD(Tooltip);
    METHOD(OnTap);
}

void EvolveExtraSkillUI::WhenCreated() {
    Button->onClick().Add(this, &EvolveExtraSkillUI::OnTap);
}

void EvolveExtraSkillUI::OnTap() {
    if (Tooltip) {
        Tooltip->Show();
    }
}

}
