/*
 * Decides when the event's button and its pack show a badge. The pack conditions ask the shared
 * event helpers directly, while the button conditions hold a pack condition as a child and pass
 * its answer up, so a badge on the pack also shows on the button.
 */
#include "modes/tower_defence/menu/TurrholdNotification.h"

#include "engine/reflect/Describe.h"
#include "meta/events/EventNotifications.h"
#include "modes/tower_defence/state/TurrholdComponent.h"

namespace game {

DESCRIBE(TurrholdPackNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(TurrholdNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(TurrholdPackAdsNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(TurrholdAdsNotification, NotificationConditions::INotificationCondition) {}

bool TurrholdPackNotification::IsMet() {
    return EventNotifications::CanCollectPackGift<TurrholdComponent>();
}

bool TurrholdNotification::IsMet() {
    TurrholdComponent* event = TurrholdComponent::Current();
    if (!event || !EventNotifications::IsOpenAndActive(*event)) {
        return false;
    }
    // The count itself is enough: with a threshold of 100, exactly 100 coins light the badge
    // without asking the pack.
    if (event->Coins() >= event->Config()->NotificationCoinsCount) {
        return true;
    }
    return EventNotifications::IsMet(PackNotification);
}

bool TurrholdPackAdsNotification::IsMet() {
    return EventNotifications::CanBuyPackItemForAds<TurrholdComponent>();
}

bool TurrholdAdsNotification::IsMet() {
    return EventNotifications::IsMet(PackAdsNotification);
}

}
