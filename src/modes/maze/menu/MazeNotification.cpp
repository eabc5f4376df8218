/*
 * Decides when the maze badges light up. The two pack conditions ask EventNotifications about the
 * pack, and the two button conditions build on them through the instances they hold.
 */
#include "modes/maze/menu/MazeNotification.h"

#include "engine/reflect/Describe.h"
#include "meta/events/EventNotifications.h"
#include "modes/maze/state/MazeComponent.h"

namespace game {

DESCRIBE(MazePackNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(MazeNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(MazePackAdsNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(MazeAdsNotification, NotificationConditions::INotificationCondition) {}

bool MazePackNotification::IsMet() {
    return EventNotifications::CanCollectPackGift<MazeComponent>();
}

bool MazeNotification::IsMet() {
    MazeComponent* event = MazeComponent::Current();
    // Tested first, so outside an open, active launch neither coins nor a waiting gift light the
    // badge.
    if (!event || !EventNotifications::IsOpenAndActive(*event)) {
        return false;
    }
    // Reaching the count is enough: for a count of 10, 10 coins light it and 9 do not.
    if (event->Coins() >= event->Config()->NotificationCoinsCount) {
        return true;
    }
    return EventNotifications::IsMet(PackNotification);
}

bool MazePackAdsNotification::IsMet() {
    return EventNotifications::CanBuyPackItemForAds<MazeComponent>();
}

bool MazeAdsNotification::IsMet() {
    return EventNotifications::IsMet(PackAdsNotification);
}

}
