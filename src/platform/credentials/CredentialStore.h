#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The device's protected store of secrets: session tokens, linked accounts' tokens and the device's own id. Nothing
/// in it goes to the preferences or the log. The desktop keeps it in one file of the data folder that only its owner
/// may read or write, replaced whole on every change; until a folder is opened, as in most tests, it lives in memory.
namespace game::CredentialStore {

/// Reads the store of that folder; the game opens its data folder at start.
void Open(const std::string& folder);

std::optional<std::string> Get(std::string_view key);
/// Returns false when the file could not be written; the value is kept in memory all the same.
bool Set(std::string_view key, std::string_view value);
bool Remove(std::string_view key);
/// The device's own identifier: random, made once and kept here.
std::string DeviceId();

/// The file beside the preferences, readable and writable by its owner only.
constexpr const char* FileName = "credentials.json";

}
