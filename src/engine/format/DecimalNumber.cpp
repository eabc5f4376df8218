/*
 * Formats numbers by working on their decimal digits as text, so that rounding happens in decimal
 * and not on the binary value. The constructors reduce a value to digits, the position of the
 * point and a sign: 1200 is 12 with the point at 4, and 0.05 is 5 with the point at -1. ToString
 * picks a standard form or a picture, which rounds with KeepDigits before WholePart and Fraction
 * write the digits out. These steps change the digits and the point, so they run on a copy.
 */
#include "engine/format/DecimalNumber.h"

#include "engine/format/Locale.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {

namespace {

template <class Real>
std::string ShortestScientific(Real value) {
    char buffer[32];
    return {buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr};
}

void TrimZeros(std::string& digits) {
    // With nothing but zeros the search returns npos, and npos + 1 is 0, so the whole text goes.
    digits.erase(digits.find_last_not_of('0') + 1);
}

/// The text around the digits of a picture, without its quotes and escapes.
std::string Literal(std::string_view text) {
    std::string literal(text);
    std::erase_if(literal, [](char sign) { return sign == '\\' || sign == '\''; });
    return literal;
}

/// A letter and at most two digits, such as F1.
bool IsStandard(std::string_view pattern) {
    // The pattern must not be empty here; ToString passes G in place of an empty one.
    return pattern.size() <= 3 && std::isalpha(static_cast<unsigned char>(pattern[0])) &&
           pattern.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

}

// The magnitude is negated as an unsigned number, because the lowest std::int64_t has no positive
// counterpart.
DecimalNumber::DecimalNumber(std::int64_t value)
    : DecimalNumber(value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value)) {
    _isNegative = value < 0;
}

DecimalNumber::DecimalNumber(std::uint64_t value) : _digits(std::to_string(value)) {
    _point = static_cast<int>(_digits.size());
    TrimZeros(_digits);
}

DecimalNumber::DecimalNumber(float value) : _plainDigits(7) {
    ReadScientific(ShortestScientific(value));
}

DecimalNumber::DecimalNumber(double value) : _plainDigits(15) {
    ReadScientific(ShortestScientific(value));
}

std::string DecimalNumber::ToString(std::string_view pattern, const Locale& locale) const {
    DecimalNumber rounded = *this;
    const std::string text = rounded.Unsigned(pattern.empty() ? "G" : pattern, locale);
    // The sign depends on the rounded digits, so -0.004 with F2 is 0.00 and not -0.00.
    return _isNegative && !rounded._digits.empty() ? "-" + text : text;
}

void DecimalNumber::ReadScientific(std::string_view text) {
    const std::size_t exponent = text.find('e');
    _isNegative = text.starts_with('-');
    // Scientific text has one digit before its point, hence the + 1: 5e-02 puts the point at -1.
    _point = std::stoi(std::string(text.substr(exponent + 1))) + 1;
    _digits = text.substr(0, exponent);
    std::erase_if(_digits, [](char sign) { return sign == '-' || sign == '.'; });
    TrimZeros(_digits);
}

// Rounds the magnitude, with a half going up. A negative count leaves no digits, which is zero.
void DecimalNumber::KeepDigits(int count) {
    if (count >= std::ssize(_digits)) {
        return;
    }
    const bool roundsUp = DigitAt(count) >= '5';
    _digits.resize(std::max(count, 0));
    if (!roundsUp) {
        TrimZeros(_digits);
        return;
    }
    // Nines that carry become zeros, so they are dropped. 0.996 cut to two digits is 99; both go,
    // the digits become 1 and the point moves from 0 to 1, which makes 1.00.
    _digits.erase(_digits.find_last_not_of('9') + 1);
    if (_digits.empty()) {
        _digits = "1";
        ++_point;
    } else {
        ++_digits.back();
    }
}

char DecimalNumber::DigitAt(int index) const {
    return index >= 0 && index < std::ssize(_digits) ? _digits[index] : '0';
}

std::string DecimalNumber::WholePart(int minDigits, std::string_view groupSeparator) const {
    std::string text;
    // `place` counts down to the units at 1, and DigitAt supplies zeros where no digit is stored.
    // Separators follow places 4, 7 and so on: 1234567 becomes 1,234,567 with a comma.
    for (int place = std::max(_digits.empty() ? 0 : _point, minDigits); place > 0; --place) {
        text += DigitAt(_point - place);
        if (place > 1 && place % 3 == 1) {
            text += groupSeparator;
        }
    }
    return text;
}

std::string DecimalNumber::Fraction(int minDigits, const Locale& locale) const {
    const int count = std::max(_digits.empty() ? 0 : static_cast<int>(_digits.size()) - _point, minDigits);
    std::string text = count > 0 ? locale.DecimalSeparator : "";
    for (int place = 0; place < count; ++place) {
        text += DigitAt(_point + place);
    }
    return text;
}

std::string DecimalNumber::Fixed(int decimals, bool isGrouped, const Locale& locale) {
    KeepDigits(_point + decimals);
    return WholePart(1, isGrouped ? locale.GroupSeparator : "") + Fraction(decimals, locale);
}

std::string DecimalNumber::Scientific(int minDecimals, int exponentDigits, const Locale& locale) {
    const DecimalNumber exponent(static_cast<std::int64_t>(_digits.empty() ? 0 : _point - 1));
    _point = 1;
    return WholePart(1, "") + Fraction(minDecimals, locale) + (exponent._isNegative ? "E-" : "E+") +
           exponent.WholePart(exponentDigits, "");
}

std::string DecimalNumber::General(int precision, const Locale& locale) {
    // Rounding comes first because it can lengthen the number: 99.9 with a precision of 2 becomes
    // 100, whose three whole digits then call for 1E+02.
    KeepDigits(precision);
    if (!_digits.empty() && (_point > precision || _point < -3)) {
        return Scientific(0, 2, locale);
    }
    return WholePart(1, "") + Fraction(0, locale);
}

std::string DecimalNumber::Picture(std::string_view picture, const Locale& locale) {
    const std::size_t first = picture.find_first_of("0#.");
    const std::size_t last = picture.find_last_of("0#");
    if (last == std::string_view::npos) {
        return Literal(picture);
    }
    // An unescaped percent sign multiplies by 100: 0.256 with 0.0% is written as 25.6%.
    if (picture.find('%') != std::string_view::npos && picture.find("\\%") == std::string_view::npos) {
        _point += 2;
    }
    const std::string_view body = picture.substr(first, last + 1 - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    // For 0.0# this is 0#: two decimals at most, and the last 0 makes one of them obligatory, so
    // 1.234 gives 1.23 and 2 gives 2.0.
    const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
    KeepDigits(_point + static_cast<int>(fraction.size()));
    const bool isGrouped = whole.find(',') != std::string_view::npos;
    return Literal(picture.substr(0, first)) +
           WholePart(static_cast<int>(std::ranges::count(whole, '0')), isGrouped ? locale.GroupSeparator : "") +
           Fraction(static_cast<int>(fraction.find_last_of('0') + 1), locale) + Literal(picture.substr(last + 1));
}

std::string DecimalNumber::Unsigned(std::string_view pattern, const Locale& locale) {
    if (!IsStandard(pattern)) {
        return Picture(pattern, locale);
    }
    const auto precisionOr = [pattern](int usual) {
        return pattern.size() > 1 ? std::stoi(std::string(pattern.substr(1))) : usual;
    };
    switch (std::toupper(pattern[0])) {
    case 'D':
        KeepDigits(_point);
        return WholePart(std::max(precisionOr(1), 1), "");
    case 'F':
        return Fixed(precisionOr(2), false, locale);
    case 'N':
        return Fixed(precisionOr(2), true, locale);
    case 'P':
        _point += 2;
        return Fixed(precisionOr(2), true, locale) + locale.PercentSuffix;
    case 'E':
        KeepDigits(precisionOr(6) + 1);
        return Scientific(precisionOr(6), 3, locale);
    case 'R':
        return General(20, locale);
    default:
        // A precision of 0 counts as none. Letters without a case of their own also end up here.
        return General(precisionOr(0) > 0 ? precisionOr(0) : _plainDigits, locale);
    }
}

}
