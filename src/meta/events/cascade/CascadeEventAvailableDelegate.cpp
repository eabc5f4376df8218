/*
 * Asks the current cascade component anew on each call and answers no when there is none.
 */
#include "meta/events/cascade/CascadeEventAvailableDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/events/cascade/CascadeComponent.h"

namespace game {

DESCRIBE(CascadeEventAvailableDelegate, IEventAvailableDelegate) {}

bool CascadeEventAvailableDelegate::IsAvailable() {
    CascadeComponent* event = CascadeComponent::Current();
    return event && event->IsAvailable();
}

}
