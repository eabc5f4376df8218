/*
 * Passes both event questions, available and active, on to the current frontier component. With no
 * current component the answer to either is false.
 */
#include "meta/events/frontier/menu/FrontierEventAvailableDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/events/frontier/FrontierComponent.h"

namespace game {

DESCRIBE(FrontierEventAvailableDelegate, IEventAvailableDelegate, IEventActiveDelegate) {}

bool FrontierEventAvailableDelegate::IsAvailable() {
    FrontierComponent* event = FrontierComponent::Current();
    return event && event->IsAvailable();
}

bool FrontierEventAvailableDelegate::IsActive() {
    FrontierComponent* event = FrontierComponent::Current();
    return event && event->IsActive();
}

}
