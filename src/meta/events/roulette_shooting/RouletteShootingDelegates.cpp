/*
 * Registers the roulette shooting's delegates and notification conditions with reflection, each
 * under the interface it serves, and carries out the two open actions: the menu button opens the
 * event's screen, the pack its popup. The rest of their behaviour comes from the
 * RouletteShootingFamily templates they derive from.
 */
#include "meta/events/roulette_shooting/RouletteShootingDelegates.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(RouletteShootingEventAvailableDelegate, IEventAvailableDelegate, IEventActiveDelegate) {}
DESCRIBE(RouletteShootingButtonDelegate, EventActiveByTimeButton::IDelegate) {}
DESCRIBE(RouletteShootingPackDelegate, IEventPackDelegate) {}
DESCRIBE(RouletteShootingPackNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(RouletteShootingPackAdsNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(RouletteShootingNotification, NotificationConditions::INotificationCondition) {}
DESCRIBE(RouletteShootingAdsNotification, NotificationConditions::INotificationCondition) {}

void RouletteShootingButtonDelegate::OpenEvent() {
    UI::OpenRouletteShooting();
}

void RouletteShootingPackDelegate::OpenPackPopup() {
    ShowPackPopup<RouletteShootingPackDelegate>();
}

}
