/*
 * Asks the current ArcherComponent whether the event is available; having no current component
 * counts as unavailable.
 */
#include "meta/events/archer/ArcherEventAvailableDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/events/archer/ArcherComponent.h"

namespace game {

DESCRIBE(ArcherEventAvailableDelegate, IEventAvailableDelegate) {}

bool ArcherEventAvailableDelegate::IsAvailable() {
    ArcherComponent* event = ArcherComponent::Current();
    return event && event->IsAvailable();
}

}
