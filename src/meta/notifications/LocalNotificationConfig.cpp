/*
 * Describes the notification configuration for reflection and lists the channel ids in configured
 * order, duplicates included.
 */
#include "meta/notifications/LocalNotificationConfig.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(LocalNotificationConfig::Importance, None, Low, Default, High);

DESCRIBE(LocalNotificationConfig::ChanelConfig) {
    FIELD(Id);
    FIELD(Name);
    FIELD(Importance);
    FIELD(Description);
    FIELD(ShowBudge);
}

DESCRIBE(LocalNotificationConfig) {
    // Left out, a condition stays null, and LocalNotifications::RequestPermissionWhen then never
    // asks.
    FIELD(CanRequestPermissionOnStart).Optional();
    FIELD(CanRequestPermissionOnDayChange).Optional();
    FIELD(Chanels);
    FIELD(Icons);
}

std::vector<std::string> LocalNotificationConfig::ChanelIds() const {
    std::vector<std::string> ids;
    for (const ChanelConfig& chanel : Chanels) {
        ids.push_back(chanel.Id);
    }
    return ids;
}

}
