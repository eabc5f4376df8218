#pragma once

#include "server/ServerRequest.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// A file of the game's checkout that the server holds to, such as a configuration: where it lies and its JSON.
class GameFile {
public:
    /// The given path, else the first of inRepository under the working folder and under the folders above the
    /// program's own; the working folder's when there is none.
    static std::filesystem::path Locate(const std::string& given, const std::filesystem::path& inRepository);
    /// The file's text without a byte-order mark; nothing when it cannot be opened.
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
    /// The file's JSON, parsed as the game parses its configurations: the designers' comments are passed over.
    /// Nothing when the file cannot be opened or is not JSON, and then one line on the error stream that names the
    /// file and what it was meant to be (meantToBe, such as "a clan configuration").
    static std::optional<Json> ReadJson(const std::filesystem::path& path, std::string_view meantToBe);
    /// ReadJson's JSON made into a Config by fromJson, which throws on values that will not do. Nothing, and the same
    /// one line, when the file is missing or malformed or fromJson throws, so that a broken file is never half taken.
    template <class Config>
    static std::optional<Config> ReadConfig(const std::filesystem::path& path, std::string_view meantToBe,
                                            Config (*fromJson)(const Json&));

private:
    /// "dustward-server: PATH is not MEANT: WHY" on the error stream.
    static void ReportUnfit(const std::filesystem::path& path, std::string_view meantToBe, std::string_view why);
};

template <class Config>
std::optional<Config> GameFile::ReadConfig(const std::filesystem::path& path, std::string_view meantToBe,
                                           Config (*fromJson)(const Json&)) {
    const std::optional<Json> file = ReadJson(path, meantToBe);
    if (!file) {
        return std::nullopt;
    }
    try {
        return fromJson(*file);
    } catch (const std::exception& failure) {
        ReportUnfit(path, meantToBe, failure.what());
        return std::nullopt;
    }
}

}
