/*
 * Builds the hero's focus target from its own transform and two optional points, which are handed
 * on as they are, set or not.
 */
#include "modes/virus_lab/world/hero/VirusLabHeroPoints.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"

namespace game {

DESCRIBE(VirusLabHeroPoints, Component) {
    FIELD(Tags);
    FIELD(FocusTarget).Optional();
    FIELD(ArrowTarget).Optional();
}

VirusLabFocusTarget VirusLabHeroPoints::GetFocusTarget() const {
    return VirusLabFocusTarget::ForObject(&GetTransform(), FocusTarget, ArrowTarget);
}

}
