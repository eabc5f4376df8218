/*
 * Decides when the survival badges light up. The trader condition asks the component directly,
 * while the pack and combined conditions go through the shared EventNotifications helpers with
 * SurvivalComponent as the event type. Conditions without a current trader event are simply not
 * met.
 */
#include "meta/events/survival/SurvivalNotification.h"

#include "engine/reflect/Describe.h"
#include "meta/events/EventNotifications.h"
#include "meta/events/survival/SurvivalComponent.h"

namespace game {

DESCRIBE(SurvivalTraderNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(SurvivalPackNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(SurvivalNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(SurvivalPackAdsNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(SurvivalAdsNotification, NotificationConditions::INotificationCondition) {}

bool SurvivalTraderNotification::IsMet() {
    SurvivalComponent* event = SurvivalComponent::Current();
    return event && event->CanBuyAnyRolledEquipBetterThanExisted();
}

bool SurvivalPackNotification::IsMet() {
    return EventNotifications::CanCollectPackGift<SurvivalComponent>();
}

bool SurvivalNotification::IsMet() {
    // Passes its own pack and trader conditions on, so the button's badge follows the same rules
    // as the badges inside the screen.
    return EventNotifications::RewardsPackOrTraderWait<SurvivalComponent>(PackNotification, TraderNotification);
}

bool SurvivalPackAdsNotification::IsMet() {
    return EventNotifications::CanBuyPackItemForAds<SurvivalComponent>();
}

bool SurvivalAdsNotification::IsMet() {
    // Depends on the pack's ad condition alone.
    return EventNotifications::IsMet(PackAdsNotification);
}

}
