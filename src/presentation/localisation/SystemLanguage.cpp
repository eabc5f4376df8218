/*
 * Ties the numbers of SystemLanguage to language codes and finds the member that fits the device's
 * locale. A position in the code table is the enum value itself, so the two must keep the same
 * order.
 */
#include "presentation/localisation/SystemLanguage.h"

#include "engine/format/Locale.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

DESCRIBE_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
              English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
              Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
              SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
              ChineseSimplified, ChineseTraditional, Hindi, Unknown);

/// ISO 639, in the order of SystemLanguage.
static constexpr std::string_view LanguageCodes[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en",
                                                     "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is", "id", "it",
                                                     "ja", "ko", "lv", "lt", "nb", "pl", "pt", "ro", "ru", "sr", "sk",
                                                     "sl", "es", "sv", "th", "tr", "uk", "vi", "zh", "zh", "hi"};

// A range test is enough because the members run without gaps from Afrikaans, 0, to Unknown, 43.
bool IsDefined(SystemLanguage language) {
    return language >= SystemLanguage::Afrikaans && language <= SystemLanguage::Unknown;
}

SystemLanguage DeviceLanguage() {
    const Locale& device = Locale::Of(Culture::Device);
    // The table holds "zh" three times and a search stops at the first, so only the region can
    // tell the two scripts apart. Without a region the search below gives plain Chinese.
    if (device.Language == "zh" && !device.Region.empty()) {
        const bool isTraditional = device.Region == "TW" || device.Region == "HK" || device.Region == "MO";
        return isTraditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    // A code that is not listed gives the index past the last, which is Unknown.
    static_assert(std::size(LanguageCodes) == static_cast<size_t>(SystemLanguage::Unknown));
    // "de" stands at index 15, which is German.
    return static_cast<SystemLanguage>(std::ranges::find(LanguageCodes, device.Language) - LanguageCodes);
}

}
