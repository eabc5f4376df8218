/*
 * Lets the popup show while notification permission is not requested, denied or blocked for the
 * app, and the main chain level has reached FromLevel. The bound is inclusive: with FromLevel 5,
 * level 5 passes and level 4 does not.
 */
#include "meta/notifications/scheduled/LocalNotificationActivate.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/MainChainLevels.h"
#include "meta/notifications/LocalNotifications.h"

namespace game {

DESCRIBE(PopupShowConditions::LocalNotificationActivate, VisualConfig::PopupShowConfig::ICanShow) {
    FIELD(FromLevel);
}

}

namespace game::PopupShowConditions {

bool LocalNotificationActivate::UpdateShowStatus() {
    const PermissionStatus status = LocalNotifications::GetPermissionStatus();
    const bool notAllowed = status == PermissionStatus::NotRequested || status == PermissionStatus::Denied ||
                            status == PermissionStatus::NotificationsBlockedForApp;
    return notAllowed && MainChainLevels::Level() >= FromLevel;
}

}
