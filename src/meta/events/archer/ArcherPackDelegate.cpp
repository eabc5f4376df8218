/*
 * Registers the pack delegate for reflection; its behaviour comes from EventPackDelegateOf.
 */
#include "meta/events/archer/ArcherPackDelegate.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ArcherPackDelegate, IEventPackDelegate) {}

}
