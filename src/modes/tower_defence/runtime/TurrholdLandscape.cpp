/*
 * Registers the landscape's two optional fields, so either may be left out.
 */
#include "modes/tower_defence/runtime/TurrholdLandscape.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(TurrholdLandscape, Landscape) {
    FIELD(FocusPoint).Optional();
    FIELD(TowersSRPFastRoot).Optional();
}

}
