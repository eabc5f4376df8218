/*
 * Maps a key to its index and that index to a string in one language's list. Keys and each Strings
 * list must therefore keep the same order. Rebuild prepares both the key index and one slot per
 * language; lookups and loading rely on it having run. An empty slot means that the language is
 * not loaded, and a lookup that meets one loads it at once, falling back to the default language's
 * strings.
 */
#include "presentation/localisation/LocalizationConfig.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/assets/Assets.h"
#include "engine/format/Text.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "presentation/localisation/LocaleStringsConfig.h"
#include "presentation/localisation/TextTables.h"

#include <algorithm>

namespace game {

DESCRIBE(LocalizationConfig::Locale) {
    FIELD(Language);
    FIELD(Title);
    FIELD(Enabled);
}

DESCRIBE(LocalizationConfig::FontForLocale) {
    FIELD(Language);
    FIELD(Font);
}

DESCRIBE(LocalizationConfig::SymbolForReplace) {
    FIELD(From);
    FIELD(To);
}

DESCRIBE(LocalizationConfig, Asset) {
    FIELD(DefaultLanguage);
    FIELD(Keys);
    FIELD(Locales);
    FIELD(Font);
    FIELD(NotFoundPreffix);
    FIELD(ShowKeysFormat);
    FIELD(LogMissingKeys);
    FIELD(IOSLocales);
    FIELD(FontForLocales);
    FIELD(FontIgnoreKeyPrefixForVaildation);
}

void LocalizationConfig::AfterRead() {
    if (Keys.empty()) {
        Keys = TextTables::Keys();
    }
}

void LocalizationConfig::Rebuild() {
    _keyIndexes.clear();
    _keyIndexes.reserve(Keys.size());
    for (int index = 0; index < std::ssize(Keys); ++index) {
        // emplace keeps the first index if a key occurs twice.
        _keyIndexes.emplace(Keys[index], index);
    }
    _valuesByLanguage.assign(SystemLanguageCount, nullptr);
}

bool LocalizationConfig::HasKey(std::string_view key) const {
    // Scans Keys itself, so it works before Rebuild but takes time in proportion to their number.
    return CollectionExtensions::Contains(Keys, key);
}

std::string LocalizationConfig::GetValue(std::string_view key, SystemLanguage language) {
    const auto found = _keyIndexes.find(key);
    if (key.empty() || found == _keyIndexes.end()) {
        return std::string(key);
    }
    return TextAt(found->second, language);
}

std::string LocalizationConfig::GetUrl(std::string_view) const {
    return {};
}

std::string LocalizationConfig::GetCheckerValue(int keyIndex) {
    std::u32string mask = Text::Decode(TextAt(keyIndex, DefaultLanguage));
    bool isInTag = false;
    for (char32_t& character : mask) {
        // "<b>Hi 5</b>" becomes "<b>-- 5</b>": the tag's letters, the space and the digit stay.
        if (character == '<' || character == '>') {
            isInTag = character == '<';
        } else if (!isInTag && Text::IsLetter(character)) {
            character = '-';
        }
    }
    return Text::Encode(mask);
}

std::optional<LocalizationConfig::Locale> LocalizationConfig::GetLocale(SystemLanguage language) const {
    const auto found = std::ranges::find(Locales, language, &Locale::Language);
    if (found == Locales.end()) {
        return std::nullopt;
    }
    return *found;
}

bool LocalizationConfig::IsLocaleLoaded(SystemLanguage language) const {
    const auto slot = static_cast<size_t>(language);
    // The size test makes this false, not an error, before Rebuild has made the slots.
    return slot < _valuesByLanguage.size() && _valuesByLanguage[slot];
}

Ref<LocaleStringsConfig> LocalizationConfig::GetLocaleStrings(SystemLanguage language) {
    if (!IsLocaleLoaded(language)) {
        Log::Error(Format("Sync Load Locale {0}", language));
        LoadLocale(language);
    }
    // Still null when neither the language nor the default one has an asset; TextAt then gives an
    // empty text.
    return SlotOf(language);
}

void LocalizationConfig::LoadLocale(SystemLanguage language) {
    const auto strings = Assets::Load<LocaleStringsConfig>(LocaleStringsConfig::NameOf(language));
    // The fallback goes into the requested language's own slot, so it counts as loaded and is not
    // looked up again for every text.
    SlotOf(language) =
        strings ? strings : Assets::Load<LocaleStringsConfig>(LocaleStringsConfig::NameOf(DefaultLanguage));
}

Ref<LocaleRequest> LocalizationConfig::LoadLocaleAsync(SystemLanguage language) {
    if (IsLocaleLoaded(language)) {
        return nullptr;
    }
    const auto request = New<LocaleRequest>();
    // The handle lets the callback notice that the configuration is gone, while the captured
    // request stays alive until the callback has run.
    const auto store = [self = Handle(this), language, request](const Ref<LocaleStringsConfig>& strings) {
        // Set on failure too, or a routine waiting for a language without an asset would never go
        // on.
        request->IsDone = true;
        if (self && strings) {
            self->SlotOf(language) = strings;
        }
    };
    Assets::LoadAsync<LocaleStringsConfig>(LocaleStringsConfig::NameOf(language), store);
    return request;
}

void LocalizationConfig::UnloadLocalesExcept(SystemLanguage language) {
    for (size_t slot = 0; slot < _valuesByLanguage.size(); ++slot) {
        if (slot != static_cast<size_t>(language)) {
            _valuesByLanguage[slot] = nullptr;
        }
    }
}

std::string LocalizationConfig::TextAt(int keyIndex, SystemLanguage language) {
    const Ref<LocaleStringsConfig> locale = GetLocaleStrings(language);
    // A list shorter than Keys is allowed: with 90 strings, key index 95 gives an empty text.
    const bool hasText = locale && keyIndex >= 0 && keyIndex < std::ssize(locale->Strings);
    return hasText ? locale->Strings[keyIndex] : "";
}

Ref<LocaleStringsConfig>& LocalizationConfig::SlotOf(SystemLanguage language) {
    // The enum's value is the slot number; at() throws for one outside the slots or before
    // Rebuild.
    return _valuesByLanguage.at(static_cast<size_t>(language));
}

}
