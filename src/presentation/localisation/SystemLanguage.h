#pragma once

namespace game {

// clang-format off
/// A language. The number is what the preferences store; the name is that of its strings asset.
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
    Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Hindi, Unknown
};
// clang-format on

inline constexpr int SystemLanguageCount = static_cast<int>(SystemLanguage::Unknown) + 1;

/// False for a number that names no member.
bool IsDefined(SystemLanguage language);
/// The language that the device is set to.
SystemLanguage DeviceLanguage();

}
