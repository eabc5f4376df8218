#include "meta/notifications/NotificationSchedules.h"

#include "core/extensions/DateTimeExtensions.h"
#include "engine/format/DateTime.h"

namespace game::LocalNotificationSchedules {

int ExactTime::Seconds() const {
    const std::optional<engine::DateTime> date = engine::DateTime::Parse(Date);
    if (!date) {
        return 0;
    }
    return DateTimeExtensions::ToUnixTimestamp(*date) - DateTimeExtensions::ToUnixTimestamp(engine::DateTime::Now());
}

}
