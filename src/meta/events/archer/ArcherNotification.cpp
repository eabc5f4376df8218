/*
 * Decides when the archer badges light up. The pack and ads conditions pass the archer component
 * type to the shared EventNotifications helpers, and the two button badges combine the nested
 * conditions they own. The trader's rule is worked out here.
 */
#include "meta/events/archer/ArcherNotification.h"

#include "engine/reflect/Describe.h"
#include "meta/events/EventNotifications.h"
#include "meta/events/archer/ArcherComponent.h"

namespace game {

DESCRIBE(ArcherPackNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(ArcherTraderNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(ArcherNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(ArcherPackAdsNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(ArcherAdsNotification, NotificationConditions::INotificationCondition) {}

bool ArcherPackNotification::IsMet() {
    return EventNotifications::CanCollectPackGift<ArcherComponent>();
}

bool ArcherNotification::IsMet() {
    return EventNotifications::RewardsPackOrTraderWait<ArcherComponent>(PackNotification, TraderNotification);
}

bool ArcherTraderNotification::IsMet() {
    ArcherComponent* event = ArcherComponent::Current();
    if (!event) {
        return false;
    }
    // An affordable slot lights the badge at once, whatever is on offer.
    if (!event->IsAllSlotsUnlocked() && event->EnoughCoinsToUnlockSlot()) {
        return true;
    }
    // With a free slot, affording any offered skill is enough, and the comparison with owned
    // skills is not reached.
    if (event->HasEmptySlotForMetaSkill()) {
        return event->EnoughCoinsToBuyAnyRolledMetaSkill();
    }
    // With no free slot, buying means selling first, so only an improvement on an owned skill
    // counts.
    return event->CanBuyAnyRolledMetaSkillBetterThanExisted();
}

bool ArcherPackAdsNotification::IsMet() {
    return EventNotifications::CanBuyPackItemForAds<ArcherComponent>();
}

bool ArcherAdsNotification::IsMet() {
    return EventNotifications::IsMet(PackAdsNotification);
}

}
