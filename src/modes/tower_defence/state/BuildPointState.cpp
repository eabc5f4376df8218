/*
 * Registers a saved build point's identifier and level for reflection.
 */
#include "modes/tower_defence/state/BuildPointState.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(BuildPointState) {
    FIELD(PointId);
    FIELD(Level);
}

}
