/*
 * The behaviour comes from EventPackDelegateOf; only the reflection entry stands here.
 */
#include "modes/maze/menu/MazePackDelegate.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(MazePackDelegate, IEventPackDelegate) {}

}
