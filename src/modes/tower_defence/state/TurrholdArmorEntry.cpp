/*
 * Registers the armour entry's health field for reflection.
 */
#include "modes/tower_defence/state/TurrholdArmorEntry.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(TurrholdArmorEntry) {
    FIELD(Health);
}

}
