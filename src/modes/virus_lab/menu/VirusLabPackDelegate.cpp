/*
 * Registers the pack delegate for reflection; its behaviour comes from its base template.
 */
#include "modes/virus_lab/menu/VirusLabPackDelegate.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(VirusLabPackDelegate, IEventPackDelegate) {}

}
