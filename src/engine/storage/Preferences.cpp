/*
 * Keeps the preferences in a map in memory and copies changes to a SQLite file when flushed.
 * Getters and setters work on the map alone; a change also notes its key in changedKeys, and Flush
 * passes both to the file, which stores or deletes each noted key. Without an open file the same
 * calls work on the map only.
 */
#include "engine/storage/Preferences.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/storage/PreferenceFile.h"

#include <filesystem>
#include <optional>

namespace engine::Preferences {

namespace {

namespace fs = std::filesystem;

PreferenceValues values;
// Deleted keys are noted here too. The write recognises them by their absence from values.
std::set<std::string> changedKeys;
std::optional<PreferenceFile> file;

template <class T>
T Get(std::string_view key, const T& fallback) {
    // A value held as another type makes get_if return null, so after SetFloat("volume", 1) a
    // GetInt of "volume" gives the fallback, not 1.
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, PreferenceValue value) {
    values.insert_or_assign(std::string(key), std::move(value));
    changedKeys.emplace(key);
}

void Load(const fs::path& path) {
    file.emplace(path.string());
    values = file->ReadAll();
}

/// Renames the file, and its journals with it, to a name that is free. The shared index of the write-ahead log is
/// rebuilt from the log, so it is dropped.
std::string SetAside(const fs::path& path) {
    // The names tried are "x.damaged", "x.damaged2", "x.damaged3" and so on, so an earlier damaged
    // file is not overwritten.
    std::string aside = path.string() + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) {
        aside = Format("{0}.damaged{1}", path.string(), number);
    }
    // This rename throws on failure, while those of the journals ignore errors because a journal
    // need not exist.
    fs::rename(path, aside);
    std::error_code noJournal;
    fs::rename(path.string() + "-journal", aside + "-journal", noJournal);
    fs::rename(path.string() + "-wal", aside + "-wal", noJournal);
    fs::remove(path.string() + "-shm", noJournal);
    return aside;
}

void LoadOrReplace(const fs::path& path) {
    try {
        Load(path);
    } catch (const PreferenceFile::Failure& failure) {
        if (!failure.IsDamage) {
            throw;
        }
        // When ReadAll was what failed, the database is still open, so it is closed before its
        // files are renamed.
        file.reset();
        Log::Warning(
            Format("The preferences file is damaged ({0}) and was kept as {1}", failure.what(), SetAside(path)));
        Load(path);
    }
}

}

ON_RESET {
    Flush();
    if (!file) {
        values.clear();
    }
}

bool Open(const std::string& path) {
    Close();
    try {
        const fs::path fullPath = fs::absolute(path);
        fs::create_directories(fullPath.parent_path());
        LoadOrReplace(fullPath);
        // Both PreferenceFile::Failure and the exceptions of std::filesystem derive from
        // std::runtime_error, so one handler covers folder, rename and database.
        return true;
    } catch (const std::runtime_error& error) {
        file.reset();
        Log::Error(Format("Cannot use the preferences file {0}, so nothing will be saved: {1}", path, error.what()));
        return false;
    }
}

void Close() {
    Flush();
    file.reset();
    values.clear();
    changedKeys.clear();
}

bool Flush() {
    try {
        if (file && !changedKeys.empty()) {
            file->Write(changedKeys, values);
        }
    } catch (const PreferenceFile::Failure& failure) {
        Log::Error(Format("Cannot save the preferences: {0}", failure.what()));
        return false;
    }
    // Reached without an open file as well: the notes are dropped and the values stay.
    changedKeys.clear();
    return true;
}

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool HasKey(std::string_view key) {
    return values.contains(key);
}

void DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0) {
        changedKeys.emplace(key);
    }
}

void DeleteAll() {
    // Keys returns a copy, so DeleteKey can erase from the map during the loop.
    for (const std::string& key : Keys()) {
        DeleteKey(key);
    }
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values) {
        keys.push_back(key);
    }
    return keys;
}

bool HasUnsavedChanges() {
    return !changedKeys.empty();
}

}
