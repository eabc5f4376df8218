/*
 * Builds a focus target from the marker's own transform and its two optional ones, anew on each
 * call, so that a tagged place can be looked up like other focus sources.
 */
#include "modes/virus_lab/scripting/actions/VirusLabFocusMarker.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"

namespace game {

DESCRIBE(VirusLabFocusMarker, Component) {
    FIELD(Tags).Optional();
    FIELD(FocusTarget).Optional();
    FIELD(ArrowTarget).Optional();
}

VirusLabFocusTarget VirusLabFocusMarker::GetFocusTarget() const {
    return VirusLabFocusTarget::ForObject(Handle<engine::Transform>(&GetTransform()), FocusTarget, ArrowTarget);
}

}
