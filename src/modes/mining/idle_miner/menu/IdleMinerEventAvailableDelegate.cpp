/*
 * Asks the current player's event component whether the event is available; with no component the
 * answer is no.
 */
#include "modes/mining/idle_miner/menu/IdleMinerEventAvailableDelegate.h"

#include "engine/reflect/Describe.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"

namespace game {

DESCRIBE(IdleMinerEventAvailableDelegate, IEventAvailableDelegate) {}

bool IdleMinerEventAvailableDelegate::IsAvailable() {
    IdleMinerComponent* event = IdleMinerComponent::Current();
    return event && event->IsAvailable();
}

}
