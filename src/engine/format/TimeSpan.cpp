/*
 * Converts between a signed count of ticks and days, hours and smaller units, and writes it as
 * text. The From functions share FromUnits, which rounds and checks the range. The parts and
 * totals are derived from the ticks on each call, and ToString feeds the fields of a pattern to
 * FieldText, which drops the sign of each part.
 */
#include "engine/format/TimeSpan.h"

#include "engine/format/TimePattern.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

TimeSpan FromUnits(double count, std::int64_t ticksPerUnit) {
    // The integer division rounds down, so a count at this limit still fits in 64 bits when
    // multiplied back into ticks.
    constexpr double MaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
    // 1.5 seconds becomes 1500 milliseconds here and 15,000,000 ticks below.
    const double milliseconds = std::round(count * static_cast<double>(ticksPerUnit / TimeSpan::TicksPerMillisecond));
    // Written as a negation because a comparison with NaN is false, so NaN throws as well.
    if (!(std::abs(milliseconds) <= MaxMilliseconds)) {
        throw std::out_of_range("The time span is too long");
    }
    return TimeSpan(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

std::string FieldText(TimeSpan span, const TimePattern::Field& field) {
    switch (field.Letter) {
    case 'd':
        return TimePattern::Digits(std::abs(span.Days()), field.Count);
    case 'h':
        return TimePattern::Digits(std::abs(span.Hours()), field.Count);
    case 'm':
        return TimePattern::Digits(std::abs(span.Minutes()), field.Count);
    case 's':
        return TimePattern::Digits(std::abs(span.Seconds()), field.Count);
    case 'f':
        return TimePattern::Fraction(span.Ticks(), field.Count);
    default:
        // Literal text has Letter 0 and lands here, as do letters without a meaning, which are
        // written as they stand.
        return std::string(field.Text);
    }
}

}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}

int TimeSpan::Days() const {
    // A 64-bit tick count holds at most 10,675,199 whole days, so the cast to int loses nothing.
    return static_cast<int>(_ticks / TicksPerDay);
}

int TimeSpan::Hours() const {
    // Division and remainder both truncate toward zero, which keeps the sign: -25 hours gives -1
    // day and -1 hour.
    return static_cast<int>(_ticks / TicksPerHour % 24);
}

int TimeSpan::Minutes() const {
    return static_cast<int>(_ticks / TicksPerMinute % 60);
}

int TimeSpan::Seconds() const {
    return static_cast<int>(_ticks / TicksPerSecond % 60);
}

int TimeSpan::Milliseconds() const {
    return static_cast<int>(_ticks / TicksPerMillisecond % 1000);
}

double TimeSpan::TotalDays() const {
    // The cast comes before the division to keep the fraction.
    return static_cast<double>(_ticks) / TicksPerDay;
}

double TimeSpan::TotalHours() const {
    return static_cast<double>(_ticks) / TicksPerHour;
}

double TimeSpan::TotalMinutes() const {
    return static_cast<double>(_ticks) / TicksPerMinute;
}

double TimeSpan::TotalSeconds() const {
    return static_cast<double>(_ticks) / TicksPerSecond;
}

double TimeSpan::TotalMilliseconds() const {
    return static_cast<double>(_ticks) / TicksPerMillisecond;
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    std::string text;
    if (pattern.empty()) {
        // The sign is written once here, since the fields have none. Minus 90.5 seconds gives "-",
        // then "00:01:30", then ".5000000".
        text = _ticks < 0 ? "-" : "";
        // The inner calls pass a pattern that is not empty, so they go straight to the loop below.
        text += ToString(Days() != 0 ? "d.hh:mm:ss" : "hh:mm:ss");
        return _ticks % TicksPerSecond != 0 ? text + ToString(".fffffff") : text;
    }
    for (const TimePattern::Field& field : TimePattern::Split(pattern)) {
        text += FieldText(*this, field);
    }
    return text;
}

}
