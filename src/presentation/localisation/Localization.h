#pragma once

#include "engine/format/Format.h"
#include "engine/object/Event.h"
#include "presentation/localisation/LocalizationConfig.h"

/// The current language and its texts. To show a text, LocalizationExtensions.h is the lighter way.
///
/// To change the language: wait for LoadLocaleAsync, then SetLanguage and UnloadUnusedLocales. Labels that show a key
/// follow the change at once; texts that code has set keep theirs until their screen is made again.
namespace game::Localization {

SystemLanguage Language();
/// Raised after the current language has changed to another one.
Event<>& LanguageChanged();
/// Changes the language for this run only.
void SetCurrentLanguage(SystemLanguage language);
/// Changes the language and saves the choice at once.
void SetLanguage(SystemLanguage language);

/// Installs the configuration and takes the stored language; on a first start the device's, if that is offered.
void Load(const Ref<LocalizationConfig>& config);
/// Loads and installs the game's configuration and the chosen language, for a start-up that cannot wait a frame.
void LoadAtOnce();
/// Loads the configuration at once, with an error logged, when none is installed.
Ref<LocalizationConfig> Config();
bool Loaded();
bool LocaleLoaded();

/// The languages that the player is offered.
std::vector<LocalizationConfig::Locale> Locales();
/// That of the current language, offered or not.
std::optional<LocalizationConfig::Locale> GetLocale();
/// Empty when there is nothing to wait for.
Ref<LocaleRequest> LoadLocaleAsync();
Ref<LocaleRequest> LoadLocaleAsync(SystemLanguage language);
void UnloadUnusedLocales();

const std::vector<std::string>& Keys();
bool HasKey(std::string_view key);
/// The key itself when it is unknown.
std::string Get(std::string_view key);
/// A text that cannot be filled with these arguments is logged and returned as it is.
std::string Get(std::string_view key, std::span<const FormatArgument> args);
std::string GetUrl(std::string_view key);
/// Whether the main font can draw every character.
bool HasCharacters(std::string_view message);

}
