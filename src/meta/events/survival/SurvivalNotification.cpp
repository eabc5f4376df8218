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
    SurvivalComponent* event = SurvivalComponent::Current();
    if (!event || !EventNotifications::IsOpenAndActive(*event)) {
        return false;
    }
    if (event->HasRewardsToCollect()) {
        return true;
    }
    if (EventNotifications::IsMet(PackNotification)) {
        return true;
    }
    return EventNotifications::IsMet(TraderNotification);
}

bool SurvivalPackAdsNotification::IsMet() {
    return EventNotifications::CanBuyPackItemForAds<SurvivalComponent>();
}

bool SurvivalAdsNotification::IsMet() {
    return EventNotifications::IsMet(PackAdsNotification);
}

}
