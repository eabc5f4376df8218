/*
 * Picks a countdown's format by its length, dropping minutes once days are shown, and rounds down
 * to the smallest unit shown.
 */
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"

#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

std::string ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(int seconds) {
    constexpr int SecondsPerMinute = 60;
    constexpr int SecondsPerHour = 3600;
    if (seconds < 0) {
        return "-";
    }
    // The bound is inclusive: 3600 gives "60:00", and 3601 is the first count shown as hours.
    if (seconds <= SecondsPerHour) {
        return engine::Format("{0:D2}:{1:D2}", seconds / SecondsPerMinute, seconds % SecondsPerMinute);
    }
    const int hours = seconds / SecondsPerHour;
    // Also inclusive: 86400 seconds are 24 hours and 0 minutes, while 90000 become 1 day and 1
    // hour.
    if (hours <= HoursPerDay) {
        return Localized(TimerHoursLocalizationKey, hours, seconds % SecondsPerHour / SecondsPerMinute);
    }
    return Localized(TimerDaysLocalizationKey, hours / HoursPerDay, hours % HoursPerDay);
}

std::string ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeOrFinishedString(int seconds) {
    if (seconds < 1) {
        return Localized("common.finished");
    }
    return ConvertToRemainTimeString(seconds);
}

}
