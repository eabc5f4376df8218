/*
 * Reads and writes the small JSON files of the local stores, turning a bad file into a log line
 * instead of an exception for the caller.
 */
#include "meta/payments/LocalStoreFile.h"

#include "engine/object/Log.h"

#include <fstream>
#include <sstream>

namespace game::LocalStoreFile {
namespace {

/// The whole file; empty when it is missing or unreadable.
std::string Read(const std::filesystem::path& path) {
    std::ifstream input(path, std::ios::binary);
    std::stringstream text;
    text << input.rdbuf();
    return text.str();
}

}

void ReadJson(const std::filesystem::path& path, const std::string& what,
              const std::function<void(const engine::Json&)>& read) {
    const std::string text = Read(path);
    if (text.empty()) {
        return;
    }
    // The callback runs inside the try as well, so an exception thrown while it reads members ends
    // in the same warning as a parse error.
    try {
        read(engine::Json::Parse(text));
    } catch (const std::exception& error) {
        Log::Warning("[LocalStore] " + what + " cannot be read: " + error.what());
    }
}

void Write(const std::filesystem::path& path, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        // The inner block closes the stream, which flushes it, before the rename; otherwise a
        // partly written file could take the old one's place.
        std::ofstream output(temporary, std::ios::binary | std::ios::trunc);
        output << text;
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        Log::Error("[LocalStore] Cannot write " + path.string() + ": " + error.message());
    }
}

std::string TextOf(const engine::Json& value) {
    return value.IsText() ? value.AsText() : std::string();
}

}
