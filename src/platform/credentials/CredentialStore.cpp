/*
 * Keeps string secrets in one JSON object in memory and mirrors it to a file. Opening a folder
 * loads the object; reads then touch memory alone, while each Set or Remove rewrites the whole
 * file through Persist. With an empty path Persist succeeds without writing.
 */
#include "platform/credentials/CredentialStore.h"

#include "engine/application/Application.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Json.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace game::CredentialStore {

namespace {

constexpr const char* DeviceIdKey = "DeviceId";

struct Store {
    std::string Path;  ///< Empty: memory only.
    engine::Json Values = engine::Json::MakeObject();
};

Store store;

ON_RESET {
    store = {};
}

// A missing file, broken JSON and JSON that is not an object all give an empty object, so the
// caller can use the result without a check. The next change then replaces the old file's content.
engine::Json ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return engine::Json::MakeObject();
    }
    std::stringstream text;
    text << file.rdbuf();
    try {
        engine::Json values = engine::Json::Parse(text.str());
        return values.IsObject() ? values : engine::Json::MakeObject();
    } catch (const std::exception&) {
        engine::Log::Warning("[CredentialStore] The credentials file is unreadable and starts over");
        return engine::Json::MakeObject();
    }
}

/// Writes a new file that only the owner may open, then puts it in place of the old one.
bool WriteFile(const std::string& path, const std::string& text) {
    // The temporary file lies in the same folder, because a rename can replace a file in one step
    // only within one file system.
    const std::string temporary = path + ".new";
    // The mode given here applies only when the file is created. A ".new" left by an interrupted
    // run would keep its old mode, which is why fchmod follows.
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        return false;
    }
    ::fchmod(descriptor, S_IRUSR | S_IWUSR);
    const bool written = ::write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // Flushed before the rename, so that the real name does not come to point at content that has
    // not reached the disk.
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    if (!written || !synced || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

void OpenDataFolder() {
    const std::string& folder = engine::Application::DataFolder();
    if (!folder.empty()) {
        Open(folder);
    }
}

bool Persist() {
    if (store.Path.empty()) {
        return true;
    }
    if (!WriteFile(store.Path, store.Values.Dump())) {
        engine::Log::Warning("[CredentialStore] The credentials file could not be written");
        return false;
    }
    return true;
}

// Each byte becomes two digits, the high half first: 0xA7 gives "a7", and 16 bytes give 32 digits.
std::string RandomHex(int bytes) {
    std::random_device device;
    std::string text;
    static constexpr char digits[] = "0123456789abcdef";
    for (int index = 0; index < bytes; ++index) {
        const unsigned value = device() & 0xFFu;
        text += digits[value >> 4];
        text += digits[value & 0xFu];
    }
    return text;
}

}

START_UP_STEP(-60, OpenDataFolder);

void Open(const std::string& folder) {
    const std::string path = (std::filesystem::path(folder) / FileName).string();
    // Path and values are replaced together; values set in memory before this call are not carried
    // into the opened store.
    store = Store{path, ReadFile(path)};
}

std::optional<std::string> Get(std::string_view key) {
    // A value that is present but not text counts as absent.
    const engine::Json* value = store.Values.Find(key);
    if (!value || !value->IsText()) {
        return std::nullopt;
    }
    return value->AsText();
}

bool Set(std::string_view key, std::string_view value) {
    store.Values.Set(key, engine::Json(value));
    return Persist();
}

bool Remove(std::string_view key) {
    store.Values.Remove(key);
    return Persist();
}

std::string DeviceId() {
    if (std::optional<std::string> known = Get(DeviceIdKey)) {
        return *known;
    }
    // The id is in memory before the file is written, so later calls in this run return the same
    // one even when the write fails.
    const std::string made = RandomHex(16);
    Set(DeviceIdKey, made);
    return made;
}

}
