/*
 * Registers the wheel's delegates and notifications under the interfaces they serve, and supplies
 * the two actions that open its screens. The remaining behaviour comes from the shared roulette
 * family, so the descriptions have no fields of their own.
 */
#include "meta/events/roulette_wheel/RouletteWheelDelegates.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(RouletteWheelEventAvailableDelegate, IEventAvailableDelegate, IEventActiveDelegate) {}
DESCRIBE(RouletteWheelButtonDelegate, EventActiveByTimeButton::IDelegate) {}
DESCRIBE(RouletteWheelPackDelegate, IEventPackDelegate) {}
DESCRIBE(RouletteWheelPackNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(RouletteWheelPackAdsNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(RouletteWheelNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(RouletteWheelAdsNotification, NotificationConditions::INotificationCondition) {}

void RouletteWheelButtonDelegate::OpenEvent() {
    UI::OpenRouletteWheel();
}

void RouletteWheelPackDelegate::OpenPackPopup() {
    // The delegate passes its own type, which ties the shared popup code to this wheel's pack.
    ShowPackPopup<RouletteWheelPackDelegate>();
}

}
