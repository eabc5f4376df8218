/*
 * Reads the clan war's configuration from JSON and refuses it as a whole when a value breaks a
 * rule that the war's code counts on. Read hands FromJson to GameFile; FromJson fills a fresh
 * object with the help of ReadMap and NonNegative, and a failure throws before the caller gets
 * anything.
 */
#include "server/ClanWarConfigFile.h"

#include "server/GameFile.h"

namespace server {

namespace {

constexpr const char* FileInRepository = "Server/Main/Configs/ClanWarConfig.json";

long long NonNegative(const Json& body, std::string_view key) {
    const long long number = Field::Integer(body, key);
    if (number < 0) {
        throw BadRequest(std::string(key) + " must not be negative");
    }
    return number;
}

ClanWarConfigFile::Map ReadMap(const Json& entry) {
    if (!entry.is_object()) {
        throw BadRequest("a map must be an object");
    }
    ClanWarConfigFile::Map map;
    map.Name = Field::Text(entry, "Name");
    map.Timestamp = Field::Integer(entry, "Timestamp");
    const Json objects = entry.value("Objects", Json::array());
    if (map.Name.empty() || !objects.is_array() || objects.empty()) {
        throw BadRequest("a map needs a Name and Objects");
    }
    // The range is checked as a long long before the value is narrowed to int. An object without
    // places would count as held by the first clan at once, since ObjectStatus would compare zero
    // holders with zero places.
    for (const Json& places : objects) {
        if (!places.is_number_integer() || places.get<long long>() < 1 ||
            places.get<long long>() > ClanWarConfigFile::MostPlaces) {
            throw BadRequest("each object of " + map.Name + " holds 1 to " +
                             std::to_string(ClanWarConfigFile::MostPlaces) + " places");
        }
        map.Objects.push_back(places.get<int>());
    }
    map.BossCount = static_cast<int>(NonNegative(entry, "BossCount"));
    // Of three objects at most two may be bosses. Bosses earn nothing by the hour, so a map of
    // bosses alone would have no object worth capturing.
    if (map.BossCount >= static_cast<int>(map.Objects.size())) {
        throw BadRequest("the map " + map.Name + " needs an object that is not a boss");
    }
    return map;
}

}

ClanWarConfigFile ClanWarConfigFile::FromJson(const Json& file) {
    if (!file.is_object()) {
        throw BadRequest("the clan war's configuration must be an object");
    }
    ClanWarConfigFile config;
    const Json maps = file.value("Maps", Json::array());
    // StartWar picks a map by the remainder of the war's id divided by the number of maps, so an
    // empty list would mean a division by zero.
    if (!maps.is_array() || maps.empty()) {
        throw BadRequest("the clan war's configuration needs Maps");
    }
    for (const Json& entry : maps) {
        config.Maps.push_back(ReadMap(entry));
    }
    config.WinWarPoints = NonNegative(file, "WinWarPoints");
    config.Duration = NonNegative(file, "Duration");
    config.MinPointsForCapture = NonNegative(file, "MinPointsForCapture");
    config.MaxPointsForCapture = NonNegative(file, "MaxPointsForCapture");
    config.PointToKillZombie = NonNegative(file, "PointToKillZombie");
    config.PointToKillHero = NonNegative(file, "PointToKillHero");
    config.PointToDamageBoss = NonNegative(file, "PointToDamageBoss");
    config.PointToKillBoss = NonNegative(file, "PointToKillBoss");
    config.MinEnemyLevel = NonNegative(file, "MinEnemyLevel");
    config.BossRespawnTime = NonNegative(file, "BossRespawnTime");
    // These two values sit one level down; without that member they are read from an empty object.
    const Json matchmaking = file.value("Matchmaking", Json::object());
    if (!matchmaking.is_object()) {
        throw BadRequest("Matchmaking must be an object");
    }
    config.MaxLeaderboardDistance = NonNegative(matchmaking, "MaxLeaderboardDistance");
    config.MatchCooldownCount = NonNegative(matchmaking, "MatchCooldownCount");
    // Start draws from this range, and uniform_int_distribution needs a lower bound that does not
    // exceed the upper one. Equal bounds are allowed and give each ordinary object the same value.
    if (config.Duration < ShortestDuration || config.MaxPointsForCapture < config.MinPointsForCapture) {
        throw BadRequest("the clan war needs a Duration of a minute or more and a range of points for capture");
    }
    return config;
}

std::optional<ClanWarConfigFile> ClanWarConfigFile::Read(const std::filesystem::path& path) {
    return GameFile::ReadConfig(path, "a clan war configuration", &ClanWarConfigFile::FromJson);
}

std::filesystem::path ClanWarConfigFile::Locate(const std::string& given) {
    return GameFile::Locate(given, FileInRepository);
}

}
