#pragma once

#include "server/ServerRequest.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace server {

/// The clan values the server holds to, read from the game's own clan configuration ("ClanConfig.json"): the clan
/// points that complete each clan level and the further points of each level past that list. Clans level by this
/// table alone, whatever a request carries.
struct ClanConfigFile {
    std::vector<long long> PointsByLevel;
    long long PointsStep = 0;

    static constexpr int MostLevels = 1000;

    /// The values of the file's JSON; throws BadRequest naming what is wrong, so that a broken file is never half
    /// taken.
    static ClanConfigFile FromJson(const Json& file);
    /// The file, read and checked; nothing, and a line on the error stream, when it is missing or broken.
    static std::optional<ClanConfigFile> Read(const std::filesystem::path& path);
    /// Where the game keeps the file: the given path, else the first of content/configs/Clans/ClanConfig.json under
    /// the working folder and under the folders above the program's own.
    static std::filesystem::path Locate(const std::string& given);
};

}
