#pragma once

#include "engine/format/Format.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {

/// How a language and region write numbers and dates. The defaults are the invariant forms.
struct Locale {
    std::string Language = "en";  ///< ISO 639, lower case.
    std::string Region;           ///< ISO 3166, upper case; may be empty.
    std::string DecimalSeparator = ".";
    std::string GroupSeparator = ",";
    std::string PercentSuffix = " %";
    std::string ShortDatePattern = "MM/dd/yyyy";
    std::array<std::string, 12> MonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};
    std::array<std::string, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};

    /// From a name such as "ru_RU".
    static Locale Named(std::string_view name);
    /// What the operating system is set to.
    static Locale OfSystem();
    static const Locale& Of(Culture culture);
    /// Sets what Culture::Device means. It is the invariant locale until the program says otherwise.
    static void SetDevice(Locale locale);
};

}
