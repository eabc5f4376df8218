/*
 * Decides the event button's badge from the current cascade component, checking that the event is
 * open to the player before looking for rewards or a sale.
 */
#include "meta/events/cascade/CascadeNotification.h"

#include "engine/reflect/Describe.h"
#include "meta/events/cascade/CascadeComponent.h"

namespace game {

DESCRIBE(CascadeNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(CascadeAdsNotification, NotificationConditions::INotificationCondition) {}

bool CascadeNotification::IsMet() {
    CascadeComponent* event = CascadeComponent::Current();
    if (!event) {
        return false;
    }
    event->RefreshEventActivity();
    const Ref<CascadeConfig>& config = event->Config();
    // Runs after the refresh so that IsActive reads the updated state; a config without a Feature
    // has no unlock condition.
    if (!config || (config->Feature && !config->Feature->IsUnlocked()) || !event->IsActive()) {
        return false;
    }
    if (event->HasNotCollectedStages()) {
        return true;
    }
    return event->HasSale() && !event->Purchased();
}

}
