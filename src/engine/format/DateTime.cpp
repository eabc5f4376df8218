/*
 * Turns tick counts into calendar fields and back, and moves times between UTC and the device's
 * zone. Ticks are the only stored form of the time; year, month, day and time of day are worked
 * out from them on each call. Adding a span ends in the tick constructor, which throws outside the
 * range, while zone shifts are clamped to the range instead. UtcNow and Now share one clock that
 * SetClock can replace.
 */
#include "engine/format/DateTime.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

namespace engine {

namespace {

namespace chrono = std::chrono;

// Days from 0001-01-01, where ticks start, to 1970-01-01, where std::chrono::sys_days starts.
constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;
// The last tick of 9999-12-31: the years 1 to 9999 have 3,652,059 days, and ticks count from 0,
// hence the - 1.
constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

std::function<DateTime()> replacedClock;

// The division drops the time of day. It rounds down because the constructor refuses negative
// ticks.
chrono::year_month_day CalendarDay(const DateTime& time) {
    return chrono::sys_days(chrono::days(time.Ticks() / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

std::int64_t TicksOf(int year, int month, int day, int hour, int minute, int second) {
    // The year is checked before DaysInMonth is asked. A month outside 1 to 12 makes that call
    // throw the same type of exception.
    const bool isDate = year >= 1 && year <= 9999 && day >= 1 && day <= DateTime::DaysInMonth(year, month);
    if (!isDate || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        throw std::out_of_range("There is no such date and time");
    }
    const chrono::sys_days date = chrono::year(year) / month / day;
    return (date.time_since_epoch().count() + DaysBeforeUnixEpoch) * TimeSpan::TicksPerDay +
           (hour * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

/// How far the device's time zone is ahead of UTC at that moment.
TimeSpan ZoneOffset(const DateTime& utc) {
    // Subtraction ignores the kind, so ToUniversalTime can pass in a local time as a first
    // approximation.
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

DateTime ShiftedWithinRange(const DateTime& time, TimeSpan shift, DateTimeKind kind) {
    return DateTime(std::clamp<std::int64_t>(time.Ticks() + shift.Ticks(), 0, MaxTicks), kind);
}

}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        throw std::out_of_range("The date is outside the years 1 to 9999");
    }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(TicksOf(year, month, day, hour, minute, second), kind) {}

DateTime DateTime::UnixEpoch() {
    return DateTime(DaysBeforeUnixEpoch * TimeSpan::TicksPerDay, DateTimeKind::Utc);
}

DateTime DateTime::MaxValue() {
    return DateTime(MaxTicks);
}

DateTime DateTime::UtcNow() {
    if (replacedClock) {
        // A replaced clock may return any kind. Marking the result as UTC keeps its ticks and
        // makes sure that ToLocalTime shifts it.
        return replacedClock().WithKind(DateTimeKind::Utc);
    }
    const chrono::nanoseconds sinceEpoch = chrono::system_clock::now().time_since_epoch();
    return UnixEpoch() + TimeSpan(sinceEpoch.count() / 100);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

void DateTime::SetClock(std::function<DateTime()> utcNow) {
    replacedClock = std::move(utcNow);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) {
        throw std::out_of_range("There is no such month");
    }
    return static_cast<unsigned>((chrono::year(year) / month / chrono::last).day());
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const {
    return static_cast<unsigned>(CalendarDay(*this).month());
}

int DateTime::Day() const {
    return static_cast<unsigned>(CalendarDay(*this).day());
}

int DateTime::Hour() const {
    return TimeOfDay().Hours();
}

int DateTime::Minute() const {
    return TimeOfDay().Minutes();
}

int DateTime::Second() const {
    return TimeOfDay().Seconds();
}

int DateTime::Millisecond() const {
    return TimeOfDay().Milliseconds();
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // c_encoding counts from Sunday as 0, which the order of the DayOfWeek enumerators has to
    // match.
    return static_cast<engine::DayOfWeek>(chrono::weekday(CalendarDay(*this)).c_encoding());
}

DateTime DateTime::Date() const {
    return *this - TimeOfDay();
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(_ticks % TimeSpan::TicksPerDay);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return *this + TimeSpan::FromMilliseconds(milliseconds);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return *this + TimeSpan::FromSeconds(seconds);
}

DateTime DateTime::AddMinutes(double minutes) const {
    return *this + TimeSpan::FromMinutes(minutes);
}

DateTime DateTime::AddHours(double hours) const {
    return *this + TimeSpan::FromHours(hours);
}

DateTime DateTime::AddDays(double days) const {
    return *this + TimeSpan::FromDays(days);
}

DateTime DateTime::AddMonths(int months) const {
    // January counts as 0 here, so that division splits year and month again. 31 January 2024 plus
    // 1 month gives 24289, which is year 2024 with remainder 1, so February, and the day is cut to
    // 29.
    const int total = Year() * 12 + Month() - 1 + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(_kind) + TimeOfDay();
}

DateTime DateTime::AddYears(int years) const {
    // The clamp keeps the product within int, and 10,000 years from any valid date still falls
    // outside the range and throws.
    return AddMonths(std::clamp(years, -10'000, 10'000) * 12);
}

DateTime DateTime::WithKind(DateTimeKind kind) const {
    return DateTime(_ticks, kind);
}

DateTime DateTime::ToLocalTime() const {
    return _kind == DateTimeKind::Local ? *this : ShiftedWithinRange(*this, ZoneOffset(*this), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) {
        return *this;
    }
    // The offset depends on the moment that is being sought, so a first guess is corrected once.
    const DateTime guess = ShiftedWithinRange(*this, -ZoneOffset(*this), DateTimeKind::Utc);
    // Suppose the offset goes from +1 to +2 hours at 01:00 UTC. For 01:30 local, the first lookup
    // reads 01:30 as UTC and finds +2, so the guess is 23:30; there the offset is +1, and the
    // result is 00:30.
    return ShiftedWithinRange(*this, -ZoneOffset(guess), DateTimeKind::Utc);
}

DateTime DateTime::operator+(TimeSpan span) const {
    return DateTime(_ticks + span.Ticks(), _kind);
}

DateTime DateTime::operator-(TimeSpan span) const {
    return *this + -span;
}

DateTime& DateTime::operator+=(TimeSpan span) {
    return *this = *this + span;
}

}
