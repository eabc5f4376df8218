#pragma once

namespace game {

/// Whether the game may post notifications; the numbers are the platform's own.
enum class PermissionStatus {
    NotRequested = 0,
    Allowed = 1,
    Denied = 2,
    DeniedDontAskAgain = 3,
    RequestPending = 4,
    NotificationsBlockedForApp = 5,
};

}
