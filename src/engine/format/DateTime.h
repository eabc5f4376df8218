#pragma once

#include "engine/format/Format.h"
#include "engine/format/TimeSpan.h"

#include <functional>
#include <optional>

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and time of day, in ticks of 100 nanoseconds since the year 1. Comparison and subtraction ignore
/// the kind. Making one outside the years 1..9999, or of a day that does not exist, throws std::out_of_range.
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime UnixEpoch();
    static DateTime MaxValue();
    /// The device's clock, which the player can change.
    static DateTime UtcNow();
    static DateTime Now();
    /// Replaces the device's clock, for tests and scripted runs. An empty function restores it.
    static void SetClock(std::function<DateTime()> utcNow);
    static int DaysInMonth(int year, int month);
    /// Reads yyyy-MM-dd[(T| )HH:mm[:ss[.fff]]][Z|+hh:mm]. With a zone the result is in UTC.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads a text written with a pattern of yyyy, MM, dd, HH, mm and ss.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfYear() const;  ///< From 1.
    engine::DayOfWeek DayOfWeek() const;
    /// Midnight of the same day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    /// The day is cut to the length of the new month.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    DateTime WithKind(DateTimeKind kind) const;
    /// Each takes an unspecified kind for the other one.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// The pattern takes yyyy, yy, M to MMMM, d to dddd, HH, hh, mm, ss, fff, tt, 'quoted' and \escaped text; or,
    /// alone, d (short date), t, T (times), g, G (both; the default), s or o (ISO 8601).
    std::string ToString(std::string_view pattern = {}, Culture culture = Culture::Device) const;

    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }
    constexpr TimeSpan operator-(const DateTime& other) const { return TimeSpan(_ticks - other._ticks); }
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    DateTime& operator+=(TimeSpan span);

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}
