/*
 * Registers the pack delegate for reflection; its behaviour comes from EventPackDelegateOf.
 */
#include "meta/events/lucky_board/LuckyBoardPackDelegate.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(LuckyBoardPackDelegate, IEventPackDelegate) {}

}
