#pragma once

#include "server/ServerRequest.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace server {

/// The clan war's values that the game and the server share: the maps with their objects, the war's length, the
/// points of each kind of win and the matchmaking values. The game's build writes them to "ClanWarConfig.json";
/// each object's number is the count of places on it, and the last BossCount objects are bosses.
struct ClanWarConfigFile {
    struct Map {
        std::string Name;
        long long Timestamp = 0;
        int BossCount = 0;
        std::vector<int> Objects;
    };

    std::vector<Map> Maps;
    long long WinWarPoints = 0;
    long long Duration = 0;
    long long MinPointsForCapture = 0;
    long long MaxPointsForCapture = 0;
    long long PointToKillZombie = 0;
    long long PointToKillHero = 0;
    long long PointToDamageBoss = 0;
    long long PointToKillBoss = 0;
    long long MinEnemyLevel = 0;
    long long BossRespawnTime = 0;
    long long MaxLeaderboardDistance = 0;
    long long MatchCooldownCount = 0;

    static constexpr int MostPlaces = 64;
    static constexpr long long ShortestDuration = 60;

    /// The values of the file's JSON; throws BadRequest naming what is wrong, so that a broken file is never half
    /// taken.
    static ClanWarConfigFile FromJson(const Json& file);
    /// The file, read and checked; nothing, and a line on the error stream, when it is missing or broken.
    static std::optional<ClanWarConfigFile> Read(const std::filesystem::path& path);
    /// Where the game's build puts the file: the given path, else the first of Server/Main/Configs/ClanWarConfig.json
    /// under the working folder and under the folders above the program's own.
    static std::filesystem::path Locate(const std::string& given);
};

}
