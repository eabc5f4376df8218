/*
 * Pushes one bonus, at a given level, into whichever of the icon, stars and tooltip widgets are
 * assigned.
 */
#include "meta/modes/rollback/RollbackBonusMiniPanel.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "meta/modes/rollback/RollbackBonusStars.h"
#include "meta/modes/rollback/RollbackChainBonusConfig.h"
#include "presentation/widgets/tooltips/TextWithTitleTooltip.h"

namespace game {

DESCRIBE(RollbackBonusMiniPanel, Component) {
    FIELD(Icon).Optional();
    FIELD(Stars).Optional();
    FIELD(Tooltip).Optional();
}

void RollbackBonusMiniPanel::SetTo(const RollbackChainBonusConfig& bonus, int level) {
    // A bonus without an icon leaves the sprite already on show, so a reused panel keeps its
    // earlier picture.
    if (Icon && bonus.Icon) {
        Icon->SetSprite(bonus.Icon);
    }
    if (Stars) {
        Stars->SetTo(level);
    }
    if (Tooltip) {
        Tooltip->SetTo(bonus.Title(), bonus.Description(level));
    }
}

}
