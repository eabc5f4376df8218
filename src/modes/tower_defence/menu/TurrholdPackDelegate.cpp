/*
 * Registers the pack delegate's type; its behaviour comes from the base template.
 */
#include "modes/tower_defence/menu/TurrholdPackDelegate.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(TurrholdPackDelegate, IEventPackDelegate) {}

}
