/*
 * Describes the schedule kinds for reflection and works out how far away an exact date is.
 */
#include "meta/notifications/NotificationSchedules.h"

#include "core/extensions/DateTimeExtensions.h"
#include "engine/format/DateTime.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(LocalNotificationSchedules::Offset, LocalNotificationSchedules::ISchedule) {
    // The data key is "Seconds", a name the class already uses for its method.
    FIELD_AS("Seconds", OffsetSeconds);
}

DESCRIBE(LocalNotificationSchedules::OffsetDays, LocalNotificationSchedules::ISchedule) {
    FIELD(Days);
}

DESCRIBE(LocalNotificationSchedules::ExactTime, LocalNotificationSchedules::ISchedule) {
    FIELD(Date);
}

}

namespace game::LocalNotificationSchedules {

int ExactTime::Seconds() const {
    const std::optional<engine::DateTime> date = engine::DateTime::Parse(Date);
    if (!date) {
        // An unreadable date gives 0, which by ISchedule's rule schedules nothing.
        return 0;
    }
    // A date 90 seconds ahead gives 90.
    return DateTimeExtensions::ToUnixTimestamp(*date) - DateTimeExtensions::ToUnixTimestamp(engine::DateTime::Now());
}

}
