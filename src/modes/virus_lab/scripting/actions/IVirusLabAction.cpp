/*
 * Registers the action interface with reflection; it has no fields to describe.
 */
#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(IVirusLabAction) {}

}
