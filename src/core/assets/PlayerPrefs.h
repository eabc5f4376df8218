#pragma once

#include <string>

// A preference key bound to its default. Every read goes to the store; every write also becomes the new default.
// With save, a write is flushed to storage at once.

namespace game {

/// A flag, stored as 1 or 0.
class PlayerPrefsBool {
public:
    std::string Key;
    bool DefaultValue;

    explicit PlayerPrefsBool(std::string key, bool defaultValue = false);

    bool Value() const;
    bool IsSet() const;
    void Set(bool value, bool save = false);
    void SetIfChanged(bool value, bool save = false);
    operator bool() const { return Value(); }
};

/// A whole number.
class PlayerPrefsInt {
public:
    std::string Key;
    int DefaultValue;

    explicit PlayerPrefsInt(std::string key, int defaultValue = 0);

    int Value() const;
    bool IsSet() const;
    void Set(int value, bool save = false);
    void SetIfChanged(int value, bool save = false);
    operator int() const { return Value(); }
};

/// A text.
class PlayerPrefsString {
public:
    std::string Key;
    std::string DefaultValue;

    explicit PlayerPrefsString(std::string key, std::string defaultValue = {});

    std::string Value() const;
    void Set(std::string value, bool save = false);
    /// Ignores an empty text.
    void SetIfChanged(std::string value, bool save = false);
    std::string ToString() const { return Value(); }
    operator std::string() const { return Value(); }
};

}
