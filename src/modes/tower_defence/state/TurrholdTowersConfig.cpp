/*
 * Describes the towers' shared settings to the reflection system; both status effects are
 * optional.
 */
#include "modes/tower_defence/state/TurrholdTowersConfig.h"

#include "battle/units/effects/StatusEffectConfig.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(TurrholdTowersConfig) {
    FIELD(FreezEffect).Optional();
    FIELD(BurnEffect).Optional();
    FIELD(LodRadius);
    FIELD(LodRadiusDelta);
}

}
