/*
 * Registers the roulette's delegates and badges, whose logic lives in the shared family templates,
 * and adds the two actions that differ per roulette: opening the event and opening its pack popup.
 */
#include "meta/events/roulette/RouletteDelegates.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(RouletteEventAvailableDelegate, IEventAvailableDelegate, IEventActiveDelegate) {}
DESCRIBE(RouletteButtonDelegate, EventActiveByTimeButton::IDelegate) {}
DESCRIBE(RoulettePackDelegate, IEventPackDelegate) {}
DESCRIBE(RoulettePackNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(RoulettePackAdsNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(RouletteNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(RouletteAdsNotification, NotificationConditions::INotificationCondition) {}

void RouletteButtonDelegate::OpenEvent() {
    UI::OpenRoulette();
}

// Does nothing unless NeedShowPack holds. The popup receives a new delegate of the class named
// here, not this object.
void RoulettePackDelegate::OpenPackPopup() {
    ShowPackPopup<RoulettePackDelegate>();
}

}
