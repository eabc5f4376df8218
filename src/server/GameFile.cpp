#include "server/GameFile.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

namespace server {

namespace {

/// How many folders above the program's own are searched: build/release/dustward-server lies two below the root.
constexpr int FoldersUp = 3;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}

std::filesystem::path GameFile::Locate(const std::string& given, const std::filesystem::path& inRepository) {
    if (!given.empty()) {
        return given;
    }
    std::error_code error;
    std::vector<std::filesystem::path> candidates = {std::filesystem::current_path(error) / inRepository};
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (int up = 0; up < FoldersUp && !folder.empty(); ++up) {
        candidates.push_back(folder / inRepository);
        folder = folder.parent_path();
    }
    for (const std::filesystem::path& candidate : candidates) {
        if (std::filesystem::exists(candidate, error)) {
            return candidate;
        }
    }
    return candidates.front();
}

std::optional<std::string> GameFile::ReadText(const std::filesystem::path& path) {
    std::ifstream input(path, std::ios::binary);
    if (!input) {
        return std::nullopt;
    }
    std::stringstream text;
    text << input.rdbuf();
    std::string content = text.str();
    // The game's writer keeps a byte-order mark that the file had.
    if (content.starts_with(ByteOrderMark)) {
        content.erase(0, ByteOrderMark.size());
    }
    return content;
}

std::optional<Json> GameFile::ReadJson(const std::filesystem::path& path, std::string_view meantToBe) {
    const std::optional<std::string> content = ReadText(path);
    if (!content) {
        ReportUnfit(path, meantToBe, "the file cannot be opened");
        return std::nullopt;
    }
    try {
        // The game's configurations carry designers' comments.
        const bool ignoreComments = true;
        return Json::parse(*content, nullptr, true, ignoreComments);
    } catch (const Json::exception& failure) {
        // The parser's message names the fault: where the syntax breaks, or a number too large for the game.
        ReportUnfit(path, meantToBe, failure.what());
        return std::nullopt;
    }
}

void GameFile::ReportUnfit(const std::filesystem::path& path, std::string_view meantToBe, std::string_view why) {
    std::cerr << "dustward-server: " << path.string() << " is not " << meantToBe << ": " << why << "\n";
}

}
