/*
 * Reads the clan level table from the game's configuration and refuses it whole when a check
 * fails. Read hands FromJson to GameFile::ReadConfig; FromJson has Levels check the list and then
 * adds the step, so a config is returned only after both have passed.
 */
#include "server/ClanConfigFile.h"

#include "server/GameFile.h"

#include <algorithm>

namespace server {

namespace {

constexpr const char* FileInRepository = "content/configs/Clans/ClanConfig.json";

std::vector<long long> Levels(const Json& file) {
    const Json list = file.value("PointsByLevel", Json::array());
    // An absent list becomes an empty array and is refused as well. Past this point there is at
    // least one entry, which the rising check below needs in order to step over entry 0.
    if (!list.is_array() || list.empty() || list.size() > ClanConfigFile::MostLevels) {
        throw BadRequest("PointsByLevel must list 1 to " + std::to_string(ClanConfigFile::MostLevels) + " levels");
    }
    std::vector<long long> levels;
    for (const Json& points : list) {
        if (!points.is_number_integer() || points.get<long long>() < 0) {
            throw BadRequest("PointsByLevel must hold whole numbers of points, none negative");
        }
        levels.push_back(points.get<long long>());
    }
    // Level 1 is where every clan starts, so only the entries from level 1 on must rise.
    if (std::adjacent_find(levels.begin() + 1, levels.end(), std::greater_equal<>()) != levels.end()) {
        // {0, 100, 300} passes; {0, 100, 100} is refused, because equal neighbours do not rise.
        throw BadRequest("PointsByLevel must rise from level 1 on");
    }
    return levels;
}

}

ClanConfigFile ClanConfigFile::FromJson(const Json& file) {
    if (!file.is_object()) {
        throw BadRequest("the clan configuration must be an object");
    }
    ClanConfigFile config;
    config.PointsByLevel = Levels(file);
    config.PointsStep = Field::Integer(file, "PointsStep", 0);
    if (config.PointsStep < 0) {
        throw BadRequest("PointsStep must not be negative");
    }
    return config;
}

std::optional<ClanConfigFile> ClanConfigFile::Read(const std::filesystem::path& path) {
    return GameFile::ReadConfig(path, "a clan configuration", &ClanConfigFile::FromJson);
}

std::filesystem::path ClanConfigFile::Locate(const std::string& given) {
    return GameFile::Locate(given, FileInRepository);
}

}
