#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct Locale;

/// A finite number as decimal digits, which is where every number pattern starts. Used by Format.
class DecimalNumber {
public:
    explicit DecimalNumber(std::int64_t value);
    explicit DecimalNumber(std::uint64_t value);
    /// The shortest digits that read back as the same value, so that 0.15f rounds as 0.15 does.
    explicit DecimalNumber(float value);
    explicit DecimalNumber(double value);

    std::string ToString(std::string_view pattern, const Locale& locale) const;

private:
    void ReadScientific(std::string_view text);
    void KeepDigits(int count);
    char DigitAt(int index) const;
    std::string WholePart(int minDigits, std::string_view groupSeparator) const;
    std::string Fraction(int minDigits, const Locale& locale) const;
    std::string Fixed(int decimals, bool isGrouped, const Locale& locale);
    std::string Scientific(int minDecimals, int exponentDigits, const Locale& locale);
    std::string General(int precision, const Locale& locale);
    std::string Picture(std::string_view picture, const Locale& locale);
    std::string Unsigned(std::string_view pattern, const Locale& locale);

    std::string _digits;    ///< Without zeros at either end; empty for zero.
    int _point = 0;         ///< How many of the digits stand before the decimal point.
    int _plainDigits = 20;  ///< With more whole digits than this, the general form takes an exponent.
    bool _isNegative = false;
};

}
