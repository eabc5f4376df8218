// The values of scripts that read what this machine's notification service holds.

#include "engine/script/ScriptCommands.h"
#include "meta/notifications/LocalNotifications.h"
#include "meta/notifications/LocalNotificationsDesktop.h"

namespace game {

/// How many notifications the desktop's service keeps scheduled.
SCRIPT_VALUE("notifications-scheduled") {
    return static_cast<int>(LocalNotificationsDesktop::Load().size());
}

/// The player's stored permission, by its number: 1 allowed, 5 switched off in the settings.
SCRIPT_VALUE("notifications-permission") {
    return static_cast<int>(LocalNotifications::GetPermissionStatus());
}

}
