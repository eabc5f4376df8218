/*
 * Registers the pack delegate for reflection; its behaviour comes from the EventPackDelegateOf
 * base.
 */
#include "meta/events/survival/SurvivalPackDelegate.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(SurvivalPackDelegate, IEventPackDelegate) {}

}
