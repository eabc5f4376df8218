/*
 * Registers the interaction zone interface for reflection, with no fields.
 */
#include "modes/virus_lab/scripting/characters/IVirusLabInteractionZone.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(IVirusLabInteractionZone) {}

}
