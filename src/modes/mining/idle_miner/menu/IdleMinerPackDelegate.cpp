/*
 * Only describes the type for reflection; its behaviour is inherited.
 */
#include "modes/mining/idle_miner/menu/IdleMinerPackDelegate.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(IdleMinerPackDelegate, IEventPackDelegate) {}

}
