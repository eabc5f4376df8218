#pragma once

#include "server/ServerRequest.h"

#include <filesystem>
#include <optional>

namespace server {

/// The season clock of one of the game's timed events, read from the event's own configuration: seasons start
/// every `Interval` seconds from `StartTime`, numbered from `StartNum`, so the server names the season that runs now
/// as the game does. The cascade event ("Cascade.json") numbers the seasons of its board, the long cascade season
/// ("CascadeSeason.json") those of the season's board.
struct SeasonClockFile {
    /// Where the game keeps the clocks the server reads, under the checkout.
    static constexpr const char* CascadeEventFile = "content/configs/Events/Cascade.json";
    static constexpr const char* CascadeSeasonFile = "content/configs/Events/CascadeSeason.json";

    long long StartNum = 0;
    long long StartTime = 0;
    long long Interval = 0;

    /// The values of the file's JSON; throws BadRequest naming what is wrong. An event that runs by a list of
    /// launches numbers its seasons by that list, which the server does not follow, so such a file is refused.
    static SeasonClockFile FromJson(const Json& file);
    /// The file, read and checked; nothing, and a line on the error stream, when it is missing or broken.
    static std::optional<SeasonClockFile> Read(const std::filesystem::path& path);
    /// Where the game keeps that file (one of the paths above): under the working folder or above the program.
    static std::filesystem::path Locate(const char* fileInRepository);

    /// The number of the season that runs at that time, worked out in single precision as the game does: before the
    /// first start, and with no interval, it is the first season.
    long long SeasonAt(long long time) const;
};

}
