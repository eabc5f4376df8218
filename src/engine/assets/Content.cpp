/*
 * Resolves relative paths against a list of content folders, and reads or lists the files there.
 * Exists and Read both go through Locate, which tests the path and then searches from the last
 * folder to the first, so that later folders win. SetFolders and Changed raise a counter that
 * others can compare.
 */
#include "engine/assets/Content.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace engine::Content {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> contentFolders;
uint64_t version = 0;

std::optional<fs::path> Locate(std::string_view path) {
    if (!IsSafePath(path)) {
        return std::nullopt;
    }
    for (auto folder = contentFolders.rbegin(); folder != contentFolders.rend(); ++folder) {
        fs::path file = fs::path(*folder) / path;
        if (std::error_code error; fs::is_regular_file(file, error)) {
            return file;
        }
    }
    return std::nullopt;
}

}

void SetFolders(std::vector<std::string> folders) {
    contentFolders = std::move(folders);
    Changed();
}

const std::vector<std::string>& Folders() {
    return contentFolders;
}

void Changed() {
    ++version;
}

uint64_t Version() {
    return version;
}

bool IsSafePath(std::string_view path) {
    // The length is given because the third character is a null, where the view would otherwise
    // end.
    constexpr std::string_view Forbidden("\\:\0", 3);
    if (path.empty() || path.front() == '/' || path.find_first_of(Forbidden) != std::string_view::npos) {
        return false;
    }
    // The added slashes let one search find ".." as a first, middle or last part: "a/.." becomes
    // "/a/../", while "a..b" passes.
    return ("/" + std::string(path) + "/").find("/../") == std::string::npos;
}

bool Exists(std::string_view path) {
    return Locate(path).has_value();
}

std::optional<std::string> Read(std::string_view path) {
    const std::optional<fs::path> location = Locate(path);
    // With no location the empty path fails to open, which gives the same result as an unreadable
    // file.
    std::ifstream file(location.value_or(""), std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    // The set sorts the names and keeps one of those found in several folders.
    std::set<std::string> names;
    for (const std::string& root : contentFolders) {
        const fs::path top = fs::path(root) / folder;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top, error)) {
            if (entry.path().extension() == extension) {
                names.insert(entry.path().lexically_relative(top).replace_extension().generic_string());
            }
        }
    }
    return {names.begin(), names.end()};
}

}
