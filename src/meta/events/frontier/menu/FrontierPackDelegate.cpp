/*
 * Registers the pack delegate for reflection; its behaviour comes from EventPackDelegateOf.
 */
#include "meta/events/frontier/menu/FrontierPackDelegate.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(FrontierPackDelegate, IEventPackDelegate) {}

}
