/*
 * Binds a key in the preference store to a typed value with a fallback. Reads ask the store each
 * time and pass DefaultValue for a key that is absent. Set changes the fallback and the store
 * together, and SetIfChanged goes through Set only when the value read back differs.
 */
#include "core/assets/PlayerPrefs.h"

#include "engine/storage/Preferences.h"

namespace game {
namespace {

namespace Preferences = engine::Preferences;

void FlushIf(bool save) {
    if (save) {
        Preferences::Flush();
    }
}

}

PlayerPrefsBool::PlayerPrefsBool(std::string key, bool defaultValue)
    : Key(std::move(key)), DefaultValue(defaultValue) {}

bool PlayerPrefsBool::Value() const {
    // Any stored number other than 1 reads as false.
    return Preferences::GetInt(Key, DefaultValue ? 1 : 0) == 1;
}

bool PlayerPrefsBool::IsSet() const {
    return Preferences::HasKey(Key);
}

void PlayerPrefsBool::Set(bool value, bool save) {
    DefaultValue = value;
    Preferences::SetInt(Key, value ? 1 : 0);
    FlushIf(save);
}

void PlayerPrefsBool::SetIfChanged(bool value, bool save) {
    // An absent key reads as the default, so setting that same value writes nothing and IsSet
    // stays false. An unchanged value is not flushed either, even with save.
    if (value != Value()) {
        Set(value, save);
    }
}

PlayerPrefsInt::PlayerPrefsInt(std::string key, int defaultValue) : Key(std::move(key)), DefaultValue(defaultValue) {}

int PlayerPrefsInt::Value() const {
    return Preferences::GetInt(Key, DefaultValue);
}

bool PlayerPrefsInt::IsSet() const {
    return Preferences::HasKey(Key);
}

void PlayerPrefsInt::Set(int value, bool save) {
    DefaultValue = value;
    Preferences::SetInt(Key, value);
    FlushIf(save);
}

void PlayerPrefsInt::SetIfChanged(int value, bool save) {
    if (value != Value()) {
        Set(value, save);
    }
}

PlayerPrefsString::PlayerPrefsString(std::string key, std::string defaultValue)
    : Key(std::move(key)), DefaultValue(std::move(defaultValue)) {}

std::string PlayerPrefsString::Value() const {
    return Preferences::GetString(Key, DefaultValue);
}

void PlayerPrefsString::Set(std::string value, bool save) {
    DefaultValue = std::move(value);
    // The argument has been moved from, so the new default is what gets stored.
    Preferences::SetString(Key, DefaultValue);
    FlushIf(save);
}

void PlayerPrefsString::SetIfChanged(std::string value, bool save) {
    if (!value.empty() && value != Value()) {
        Set(std::move(value), save);
    }
}

}
