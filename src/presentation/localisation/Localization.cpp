/*
 * Holds the installed configuration, the current language and the change event as state of the
 * whole program, and answers text lookups from them. Load has to install a configuration before
 * the language can be chosen, and that language's strings are loaded after that. Lookups go
 * through Config, which loads the configuration on the spot if none is installed. Changing the
 * language loads no strings itself: the next lookup does so at once, with an error logged, unless
 * they were loaded beforehand.
 */
#include "presentation/localisation/Localization.h"

#include "engine/assets/Assets.h"
#include "engine/format/Text.h"
#include "engine/object/Error.h"
#include "engine/object/Log.h"
#include "engine/storage/Preferences.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* ConfigName = "LocalizationConfig";
constexpr const char* LanguagePreference = "Language";

SystemLanguage CurrentLanguage = SystemLanguage::English;
Ref<LocalizationConfig> CachedConfig;
Event<> LanguageChangedEvent;

SystemLanguage FirstLanguage() {
    // Locales reads the configuration through Config, so Load must have set CachedConfig before
    // this runs.
    const std::vector<LocalizationConfig::Locale> offered = Localization::Locales();
    const auto found = std::ranges::find(offered, DeviceLanguage(), &LocalizationConfig::Locale::Language);
    return found != offered.end() ? found->Language : CachedConfig->DefaultLanguage;
}

/// Tells the labels on screen only of a real change, so that choosing the same language again redraws nothing.
void ChangeLanguage(SystemLanguage language) {
    if (language == CurrentLanguage) {
        return;
    }
    // Set before the event is raised, so that handlers asking for texts already get the new
    // language.
    CurrentLanguage = language;
    LanguageChangedEvent.Raise();
}

SystemLanguage StoredLanguage() {
    // The preference may hold a number that is no language; such a value, like the -1 for a
    // missing one, falls back to the default. Whether the stored language is still offered is not
    // checked.
    const auto stored = static_cast<SystemLanguage>(Preferences::GetInt(LanguagePreference, -1));
    return IsDefined(stored) ? stored : CachedConfig->DefaultLanguage;
}

}

ON_RESET {
    CurrentLanguage = SystemLanguage::English;
    CachedConfig = {};
    LanguageChangedEvent.Clear();
}

SystemLanguage Localization::Language() {
    return CurrentLanguage;
}

Event<>& Localization::LanguageChanged() {
    return LanguageChangedEvent;
}

void Localization::SetCurrentLanguage(SystemLanguage language) {
    ChangeLanguage(language);
}

void Localization::SetLanguage(SystemLanguage language) {
    // Saved even when the language is already current, since SetCurrentLanguage may have chosen it
    // for this run only.
    Preferences::SetInt(LanguagePreference, static_cast<int>(language));
    Preferences::Flush();
    ChangeLanguage(language);
}

void Localization::Load(const Ref<LocalizationConfig>& config) {
    // Rebuild makes the slots that loaded strings are stored in, so it must come before any locale
    // is loaded.
    config->Rebuild();
    CachedConfig = config;
    // Installing picks the language that the texts are then read in; it is no change that labels must follow.
    if (Preferences::HasKey(LanguagePreference)) {
        CurrentLanguage = StoredLanguage();
    } else {
        CurrentLanguage = FirstLanguage();
        // Storing the first pick pins it: a later change of the device's language no longer
        // affects the game.
        Preferences::SetInt(LanguagePreference, static_cast<int>(CurrentLanguage));
        Preferences::Flush();
    }
}

void Localization::LoadAtOnce() {
    Load(Assets::Require<LocalizationConfig>(ConfigName));
    // Only after Load is CurrentLanguage the one whose strings are wanted.
    CachedConfig->LoadLocale(CurrentLanguage);
}

Ref<LocalizationConfig> Localization::Config() {
    if (!CachedConfig) {
        Log::Error("Sync Load LocalizationConfig");
        if (const auto config = Assets::Load<LocalizationConfig>(ConfigName)) {
            Load(config);
        }
    }
    return CachedConfig;
}

bool Localization::Loaded() {
    return static_cast<bool>(CachedConfig);
}

bool Localization::LocaleLoaded() {
    return CachedConfig && CachedConfig->IsLocaleLoaded(CurrentLanguage);
}

std::vector<LocalizationConfig::Locale> Localization::Locales() {
    // A copy, so that dropping the disabled languages leaves the configuration's own list whole.
    std::vector<LocalizationConfig::Locale> offered = Config()->Locales;
    std::erase_if(offered, [](const LocalizationConfig::Locale& locale) { return !locale.Enabled; });
    return offered;
}

std::optional<LocalizationConfig::Locale> Localization::GetLocale() {
    return Config()->GetLocale(CurrentLanguage);
}

Ref<LocaleRequest> Localization::LoadLocaleAsync() {
    return Config()->LoadLocaleAsync(CurrentLanguage);
}

Ref<LocaleRequest> Localization::LoadLocaleAsync(SystemLanguage language) {
    return Config()->LoadLocaleAsync(language);
}

void Localization::UnloadUnusedLocales() {
    Config()->UnloadLocalesExcept(CurrentLanguage);
}

const std::vector<std::string>& Localization::Keys() {
    return Config()->Keys;
}

bool Localization::HasKey(std::string_view key) {
    return Config()->HasKey(key);
}

std::string Localization::Get(std::string_view key) {
    const Ref<LocalizationConfig> config = Config();
    // Without a configuration the key stands in for its text.
    return config ? config->GetValue(key, CurrentLanguage) : std::string(key);
}

std::string Localization::Get(std::string_view key, std::span<const FormatArgument> args) {
    std::string text = Get(key);
    if (std::optional<std::string> filled = TryFormatList(text, args)) {
        return std::move(*filled);
    }
    Log::Exception(Error(Format("The text of \"{0}\" cannot be filled with {1} arguments", key, args.size())));
    return text;
}

std::string Localization::GetUrl(std::string_view key) {
    return Config()->GetUrl(key);
}

bool Localization::HasCharacters(std::string_view message) {
    const FontWeight font = Config()->Font;
    // Checked by decoded character, not by byte, so a multi-byte letter counts once. An empty
    // message passes.
    const auto isInMainFont = [font](char32_t character) { return Font::HasOwnGlyph(character, font); };
    return std::ranges::all_of(Text::Decode(message), isInMainFont);
}

}
