#pragma once

#include "engine/reflect/Asset.h"
#include "engine/text/Font.h"
#include "presentation/localisation/SystemLanguage.h"

#include <optional>
#include <set>
#include <unordered_map>

namespace game {

class LocaleStringsConfig;

/// A language's strings on their way; a routine waits until it is done.
class LocaleRequest final : public virtual Object {
public:
    bool IsDone = false;
};

/// The languages and the keys of the game, and the strings of those languages that are loaded.
class LocalizationConfig final : public Asset {
public:
    struct Locale {
        SystemLanguage Language = SystemLanguage::English;
        std::string Title;     ///< Its name in the list of languages.
        bool Enabled = false;  ///< Whether the player is offered it.
    };

    struct FontForLocale {
        SystemLanguage Language = SystemLanguage::English;
        FontWeight Font = FontWeight::Black;
    };

    struct SymbolForReplace {
        std::string From;
        std::string To;
    };

    SystemLanguage DefaultLanguage = SystemLanguage::English;
    std::vector<std::string> Keys;  ///< Unique. Left out in content, they are those of the text tables.
    std::vector<Locale> Locales;
    FontWeight Font = FontWeight::Black;  ///< The labels' main font, by which a text counts as drawable.

    // For authoring tools; the running game reads none of these.
    std::string NotFoundPreffix;
    std::string ShowKeysFormat;
    bool LogMissingKeys = false;
    std::vector<std::string> IOSLocales;
    std::vector<FontForLocale> FontForLocales;
    std::string FontIgnoreKeyPrefixForVaildation;
    std::set<std::string> MissingKeys;

    /// Indexes the keys and drops every loaded language.
    void Rebuild();
    bool HasKey(std::string_view key) const;
    /// The key itself when it is unknown; empty for an empty key and for one that the language has no text for.
    std::string GetValue(std::string_view key, SystemLanguage language);
    std::string GetUrl(std::string_view key) const;
    /// The default language's text with a dash for each letter outside markup, for layout checks.
    std::string GetCheckerValue(int keyIndex);
    std::optional<Locale> GetLocale(SystemLanguage language) const;

    bool IsLocaleLoaded(SystemLanguage language) const;
    /// Loads the language at once, with an error logged, when nobody loaded it beforehand.
    Ref<LocaleStringsConfig> GetLocaleStrings(SystemLanguage language);
    /// Loads the language at once; one without an asset gets the default language's strings.
    void LoadLocale(SystemLanguage language);
    /// Empty when the language is loaded already. A language without an asset stays unloaded.
    Ref<LocaleRequest> LoadLocaleAsync(SystemLanguage language);
    void UnloadLocalesExcept(SystemLanguage language);

    void AfterRead();

private:
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::string TextAt(int keyIndex, SystemLanguage language);
    Ref<LocaleStringsConfig>& SlotOf(SystemLanguage language);

    std::unordered_map<std::string, int, KeyHash, std::equal_to<>> _keyIndexes;
    std::vector<Ref<LocaleStringsConfig>> _valuesByLanguage;
};

}
