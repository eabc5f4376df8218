/*
 * Pushes one build into the icon and tooltip, if assigned.
 */
#include "meta/modes/rollback/RollbackBuildMiniPanel.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "presentation/widgets/tooltips/TextWithTitleTooltip.h"

namespace game {

DESCRIBE(RollbackBuildMiniPanel, Component) {
    FIELD(Icon).Optional();
    FIELD(Tooltip).Optional();
}

void RollbackBuildMiniPanel::SetTo(const RollbackChainConfig::BuildType& build) {
    // A build without an icon leaves the sprite from the previous call on show.
    if (Icon && build.Icon) {
        Icon->SetSprite(build.Icon);
    }
    if (Tooltip) {
        Tooltip->SetTo(build.Title(), build.Description());
    }
}

}
