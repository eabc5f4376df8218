/*
 * Writes dates as text and reads them back, both driven by the fields that TimePattern::Split
 * makes of a pattern. ToString expands a one-letter pattern and then joins the text of each field.
 * Reading goes through TakePattern, which consumes the front of the text: ParseExact demands that
 * nothing is left, and Parse hands the rest to ApplySuffix for the fraction and the zone.
 * Impossible dates throw inside and come out as an empty result.
 */
#include "engine/format/DateTime.h"

#include "engine/format/Locale.h"
#include "engine/format/Text.h"
#include "engine/format/TimePattern.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

using TimePattern::Digits;

constexpr std::string_view DecimalDigits = "0123456789";

std::string ExpandStandard(std::string_view pattern, const Locale& locale) {
    if (pattern.size() > 1) {
        return std::string(pattern);
    }
    // An empty pattern acts as G, and so does a single character without a case of its own, such
    // as a lone M.
    switch (pattern.empty() ? 'G' : pattern[0]) {
    case 'd':
        return locale.ShortDatePattern;
    case 't':
        return "HH:mm";
    case 'T':
        return "HH:mm:ss";
    case 'g':
        return locale.ShortDatePattern + " HH:mm";
    case 's':
        return "yyyy-MM-ddTHH:mm:ss";
    case 'o':
    case 'O':
        return "yyyy-MM-ddTHH:mm:ss.fffffffK";
    default:
        return locale.ShortDatePattern + " HH:mm:ss";
    }
}

std::string NumberOrName(int number, const std::string& name, int count) {
    if (count <= 2) {
        return Digits(number, count);
    }
    return count == 3 ? Text::Substring(name, 0, 3) : name;
}

std::string ZoneText(const DateTime& time) {
    if (time.Kind() != DateTimeKind::Local) {
        return time.Kind() == DateTimeKind::Utc ? "Z" : "";
    }
    // Subtraction ignores the kind, so it yields the offset itself: 12:00 local that is 10:00 UTC
    // gives +02:00.
    const TimeSpan offset = time - time.ToUniversalTime();
    return offset.ToString(offset.Ticks() < 0 ? "-hh:mm" : "+hh:mm");
}

std::string FieldText(const DateTime& time, const TimePattern::Field& field, const Locale& locale) {
    switch (field.Letter) {
    case 'y':
        return Digits(field.Count == 2 ? time.Year() % 100 : time.Year(), field.Count);
    case 'M':
        return NumberOrName(time.Month(), locale.MonthNames[time.Month() - 1], field.Count);
    case 'd':
        return NumberOrName(time.Day(), locale.DayNames[static_cast<int>(time.DayOfWeek())], field.Count);
    case 'H':
        return Digits(time.Hour(), field.Count);
    case 'h':
        // Makes a 12-hour clock without a zero: 0 becomes 12, 12 stays 12 and 13 becomes 1.
        return Digits((time.Hour() + 11) % 12 + 1, field.Count);
    case 'm':
        return Digits(time.Minute(), field.Count);
    case 's':
        return Digits(time.Second(), field.Count);
    case 'f':
        return TimePattern::Fraction(time.Ticks(), field.Count);
    case 't':
        return time.Hour() < 12 ? "AM" : "PM";
    case 'K':
        return ZoneText(time);
    default:
        return std::string(field.Text);
    }
}

/// Takes up to maxCount digits from the front of the text.
std::string_view TakeDigits(std::string_view& text, std::size_t maxCount) {
    const std::string_view digits = text.substr(0, std::min(text.find_first_not_of(DecimalDigits), maxCount));
    text.remove_prefix(digits.size());
    return digits;
}

/// Reads a pattern from the front of the text, which keeps the rest. Throws for a date that does not exist.
std::optional<DateTime> TakePattern(std::string_view& text, std::string_view pattern) {
    // The place of a letter here is its place in `parts`, which follows the order of the DateTime
    // constructor. Fields that the pattern lacks keep their defaults, so hours and minutes alone
    // yield a time on the first day of year 1.
    constexpr std::string_view Letters = "yMdHms";
    int parts[] = {1, 1, 1, 0, 0, 0};
    std::string_view rest = text;
    for (const TimePattern::Field& field : TimePattern::Split(pattern)) {
        if (const std::size_t part = Letters.find(field.Letter); part != std::string_view::npos) {
            // A single letter may take two digits, so d reads both 7 and 17, while dd insists on
            // two.
            const std::string_view digits = TakeDigits(rest, std::clamp(field.Count, 2, 4));
            if (std::ssize(digits) < field.Count) {
                return std::nullopt;
            }
            parts[part] = *Text::ParseInt(digits) + (field.Text == "yy" ? 2000 : 0);
        } else if (rest.starts_with(field.Text)) {
            rest.remove_prefix(field.Text.size());
        } else {
            return std::nullopt;
        }
    }
    // Only a full match moves the caller's text, so Parse can try its next pattern on the same
    // input.
    text = rest;
    return DateTime(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

/// Applies what may follow the seconds: their fraction, then the zone.
std::optional<DateTime> ApplySuffix(DateTime time, std::string_view suffix) {
    if (suffix.starts_with('.')) {
        suffix.remove_prefix(1);
        std::string ticks(TakeDigits(suffix, suffix.size()));
        // Seven digits make a count of ticks: .5 becomes 5000000, half a second, and digits past
        // the seventh are cut off.
        ticks.resize(7, '0');
        time += TimeSpan(*Text::ParseInt(ticks));
    }
    if (suffix.empty() || suffix == "Z") {
        return suffix.empty() ? time : time.WithKind(DateTimeKind::Utc);
    }
    const bool isAhead = suffix[0] == '+';
    const std::optional<DateTime> offset = DateTime::ParseExact(suffix, isAhead ? "+HH:mm" : "-HH:mm");
    if (!offset) {
        return std::nullopt;
    }
    // A zone ahead of UTC is subtracted: 12:00+02:00 is 10:00 UTC. For a zone behind, the negated
    // offset makes the subtraction add.
    return time.WithKind(DateTimeKind::Utc) - (isAhead ? offset->TimeOfDay() : -offset->TimeOfDay());
}

}

std::optional<DateTime> DateTime::Parse(std::string_view text) try {
    const std::string normalized = Text::Replace(Text::Trim(text), " ", "T");
    std::string_view rest = normalized;
    // The longest comes first: the date alone would also match a text with a time and leave that
    // time to ApplySuffix, which would refuse it.
    for (const char* pattern : {"yyyy-MM-ddTHH:mm:ss", "yyyy-MM-ddTHH:mm", "yyyy-MM-dd"}) {
        if (const std::optional<DateTime> time = TakePattern(rest, pattern)) {
            return ApplySuffix(*time, rest);
        }
    }
    return std::nullopt;
} catch (const std::out_of_range&) {
    return std::nullopt;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) try {
    const std::optional<DateTime> time = TakePattern(text, pattern);
    return text.empty() ? time : std::nullopt;
} catch (const std::out_of_range&) {
    return std::nullopt;
}

std::string DateTime::ToString(std::string_view pattern, Culture culture) const {
    const Locale& locale = Locale::Of(culture);
    const std::string expanded = ExpandStandard(pattern, locale);
    std::string text;
    for (const TimePattern::Field& field : TimePattern::Split(expanded)) {
        text += FieldText(*this, field, locale);
    }
    return text;
}

}
