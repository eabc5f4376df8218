/*
 * Describes the timing and coin-flight settings of build-point payments to the reflection system.
 */
#include "modes/tower_defence/state/TurrholdSpendConfig.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(TurrholdSpendConfig) {
    FIELD(FillDuration);
    FIELD(DrainDuration);
    FIELD(CoinFlyInterval);
    FIELD(FlyFromPanel);
    FIELD(HeroFlyOffset);
    FIELD(CoinFadeOutDuration);
}

}
