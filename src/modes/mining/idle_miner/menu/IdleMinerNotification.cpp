/*
 * Works out the conditions behind the idle-miner badges on demand, storing no result. The two
 * button conditions hold a pack condition each and ask it in turn, so a waiting pack gift or ad
 * offer can light the button's badge as well.
 */
#include "modes/mining/idle_miner/menu/IdleMinerNotification.h"

#include "engine/reflect/Describe.h"
#include "meta/events/EventNotifications.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"

namespace game {

DESCRIBE(IdleMinerPackNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(IdleMinerNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(IdleMinerPackAdsNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(IdleMinerAdsNotification, NotificationConditions::INotificationCondition) {}

bool IdleMinerPackNotification::IsMet() {
    return EventNotifications::CanCollectPackGift<IdleMinerComponent>();
}

bool IdleMinerNotification::IsMet() {
    IdleMinerComponent* event = IdleMinerComponent::Current();
    if (!event || !EventNotifications::IsOpenAndActive(*event)) {
        return false;
    }
    // Reaching the count is enough: with a threshold of 100, 100 coins meet it and 99 go on to the
    // checks below.
    if (event->Coins() >= event->Config()->NotificationCoinsCount) {
        return true;
    }
    if (EventNotifications::IsMet(PackNotification)) {
        return true;
    }
    return event->HasFreeWorkerByTimestamp();
}

bool IdleMinerPackAdsNotification::IsMet() {
    return EventNotifications::CanBuyPackItemForAds<IdleMinerComponent>();
}

bool IdleMinerAdsNotification::IsMet() {
    return EventNotifications::IsMet(PackAdsNotification);
}

}
