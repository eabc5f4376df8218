#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Small values by key that outlive the program. Until a file is opened they live in memory only, and a reset of the
/// statics clears them. A key holds one value; asking for it as another type gives the fallback.
namespace engine::Preferences {

/// Loads the file, creating it and its folder if need be. A damaged file is set aside under a new name and an empty
/// one takes its place. If no file can be used, logs why, stays in memory and returns false.
bool Open(const std::string& path);
/// Flushes and goes back to an empty store in memory.
void Close();
/// Writes every change since the last flush, or none of them. On failure logs why, keeps the changes for the next
/// flush and returns false.
bool Flush();

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
/// Sorted.
std::vector<std::string> Keys();
/// Whether a flush has anything to write.
bool HasUnsavedChanges();

}
