/*
 * Describes the flash's colour, timings and easings for the reflection system.
 */
#include "battle/units/unit/BlinkSettings.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(BlinkSettings) {
    FIELD(Color);
    FIELD(BlinkTime);
    FIELD(EaseInTime);
    FIELD(EaseOutTime);
    FIELD(EaseIn);
    FIELD(EaseOut);
}

}
