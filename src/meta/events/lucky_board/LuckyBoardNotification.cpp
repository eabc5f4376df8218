/*
 * Evaluates the conditions behind the lucky board's badges from the current player's event each
 * time they are asked. The board's two badges each hold a condition for the pack and hand the
 * question on to it through EventNotifications.
 */
#include "meta/events/lucky_board/LuckyBoardNotification.h"

#include "engine/reflect/Describe.h"
#include "meta/events/EventNotifications.h"
#include "meta/events/lucky_board/LuckyBoardComponent.h"

namespace game {

DESCRIBE(LuckyBoardPackNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(LuckyBoardNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(LuckyBoardPackAdsNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(LuckyBoardsAdsNotification, NotificationConditions::INotificationCondition) {}

bool LuckyBoardPackNotification::IsMet() {
    return EventNotifications::CanCollectPackGift<LuckyBoardComponent>();
}

bool LuckyBoardNotification::IsMet() {
    LuckyBoardComponent* event = LuckyBoardComponent::Current();
    // This check comes first, so a waiting pack gift alone raises no badge unless the event is
    // open and active.
    if (!event || !EventNotifications::IsOpenAndActive(*event)) {
        return false;
    }
    // Reaching the threshold is enough: with NotificationAttemptsCount at 5, 5 dice light the
    // badge and 4 do not.
    if (event->Dices() >= event->Config()->NotificationAttemptsCount) {
        return true;
    }
    if (event->CanPerformFreeAttempt() || event->CanCollectAnyAttemptReward()) {
        return true;
    }
    return EventNotifications::IsMet(PackNotification);
}

bool LuckyBoardPackAdsNotification::IsMet() {
    return EventNotifications::CanBuyPackItemForAds<LuckyBoardComponent>();
}

bool LuckyBoardsAdsNotification::IsMet() {
    return EventNotifications::IsMet(PackAdsNotification);
}

}
