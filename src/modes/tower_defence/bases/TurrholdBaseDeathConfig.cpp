/*
 * Registers the settings for a base's fall, so that reflection can reach them.
 */
#include "modes/tower_defence/bases/TurrholdBaseDeathConfig.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(TurrholdBaseDeathConfig) {
    FIELD(ReactionDuration);
    FIELD(CameraOrthoSize);
    FIELD(CameraOffset);
    FIELD(BubbleScale);
}

}
