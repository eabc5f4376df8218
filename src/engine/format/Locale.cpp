/*
 * Builds the separators, names and date pattern that text formatting uses, and holds the set in
 * force for the device. Named starts from the invariant defaults and lets two readers overwrite
 * them with ICU's data, so a reader that fails leaves its part invariant. OfSystem and Named only
 * return a value; SetDevice has to store it before Of gives it out for Culture::Device.
 */
#include "engine/format/Locale.h"

#include "engine/format/Text.h"

#include <unicode/dcfmtsym.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/numfmt.h>

#include <memory>

namespace engine {

namespace {

Locale& DeviceLocale() {
    static Locale locale;
    return locale;
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

void ReadNumberForms(Locale& locale, const icu::Locale& source) {
    // ICU calls do nothing once the status holds a failure, so one check after both covers them,
    // and it comes before the percent pointer is used.
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(source, status);
    const std::unique_ptr<icu::NumberFormat> percent(icu::NumberFormat::createPercentInstance(source, status));
    if (U_FAILURE(status)) {
        return;
    }
    locale.DecimalSeparator = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    locale.GroupSeparator = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
    icu::UnicodeString sample;
    const std::string zeroPercent = ToUtf8(percent->format(0, sample));
    // ICU offers no suffix as such, so it is cut from a formatted zero: "0%" leaves "%". A form
    // that does not begin with an ASCII 0, such as one with other digits, falls back to "%".
    locale.PercentSuffix = zeroPercent.starts_with('0') ? zeroPercent.substr(1) : "%";
}

void ReadDateForms(Locale& locale, const icu::Locale& source) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(source, status);
    const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
        icu::DateTimePatternGenerator::createInstance(source, status));
    if (U_FAILURE(status)) {
        return;
    }
    locale.ShortDatePattern = ToUtf8(patterns->getBestPattern("yyyyMd", status));
    int count = 0;
    const icu::UnicodeString* months = symbols.getMonths(count);
    // Some calendars have a thirteenth month, which MonthNames has no room for.
    for (int month = 0; month < count && month < 12; ++month) {
        locale.MonthNames[month] = ToUtf8(months[month]);
    }
    const icu::UnicodeString* days = symbols.getWeekdays(count);
    // ICU numbers weekdays from 1 for Sunday and leaves entry 0 unused, hence the shift by one.
    for (int day = 1; day < count && day <= 7; ++day) {
        locale.DayNames[day - 1] = ToUtf8(days[day]);
    }
}

}

Locale Locale::Named(std::string_view name) {
    const icu::Locale source(std::string(name).c_str());
    Locale locale;
    locale.Language = source.getLanguage();
    locale.Region = source.getCountry();
    ReadNumberForms(locale, source);
    ReadDateForms(locale, source);
    return locale;
}

Locale Locale::OfSystem() {
    const icu::Locale& system = icu::Locale::getDefault();
    // The language "c" stands for the plain C locale, which gets the invariant forms.
    return Text::EqualsIgnoreCase(system.getLanguage(), "c") ? Locale() : Named(system.getName());
}

const Locale& Locale::Of(Culture culture) {
    static const Locale invariant;
    return culture == Culture::Device ? DeviceLocale() : invariant;
}

void Locale::SetDevice(Locale locale) {
    // Assigns in place, so references that Of returned earlier show the new locale.
    DeviceLocale() = std::move(locale);
}

}
