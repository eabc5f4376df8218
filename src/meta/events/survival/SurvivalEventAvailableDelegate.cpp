/*
 * Reports the event as available only when a current survival component exists and itself says so;
 * no component means unavailable.
 */
#include "meta/events/survival/SurvivalEventAvailableDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/events/survival/SurvivalComponent.h"

namespace game {

DESCRIBE(SurvivalEventAvailableDelegate, IEventAvailableDelegate) {}

bool SurvivalEventAvailableDelegate::IsAvailable() {
    SurvivalComponent* event = SurvivalComponent::Current();
    return event && event->IsAvailable();
}

}
