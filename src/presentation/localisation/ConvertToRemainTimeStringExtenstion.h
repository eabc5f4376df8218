#pragma once

#include <string>

namespace game::ConvertToRemainTimeStringExtenstion {

inline constexpr const char* TimerHoursLocalizationKey = "common.timer_hours";
inline constexpr const char* TimerDaysLocalizationKey = "common.timer_days";
inline constexpr int HoursPerDay = 24;

/// A countdown's text: "04:07" up to a full hour, hours and minutes below 25 hours, then days and hours. "-" below 0.
std::string ConvertToRemainTimeString(int seconds);
/// The same countdown, or "finished" (common.finished) below one second, as an event's timers show it.
std::string ConvertToRemainTimeOrFinishedString(int seconds);

}
