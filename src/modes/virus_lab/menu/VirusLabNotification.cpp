#include "modes/virus_lab/menu/VirusLabNotification.h"

#include "engine/reflect/Describe.h"
#include "meta/events/EventNotifications.h"
#include "modes/virus_lab/state/VirusLabComponent.h"

namespace game {

DESCRIBE(VirusLabPackNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(VirusLabNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(VirusLabPackAdsNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(VirusLabAdsNotification, NotificationConditions::INotificationCondition) {}

bool VirusLabPackNotification::IsMet() {
    return EventNotifications::CanCollectPackGift<VirusLabComponent>();
}

bool VirusLabNotification::IsMet() {
    VirusLabComponent* event = VirusLabComponent::Current();
    if (!event || !EventNotifications::IsOpenAndActive(*event)) {
        return false;
    }
    if (event->Coins() >= event->Config()->NotificationCoinsCount) {
        return true;
    }
    return EventNotifications::IsMet(PackNotification);
}

bool VirusLabPackAdsNotification::IsMet() {
    return EventNotifications::CanBuyPackItemForAds<VirusLabComponent>();
}

bool VirusLabAdsNotification::IsMet() {
    return EventNotifications::IsMet(PackAdsNotification);
}

}
