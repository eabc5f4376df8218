#pragma once

#include "server/ServerRequest.h"

#include <filesystem>
#include <optional>

namespace server {

/// The clock of the long cascade season, read from the game's own configuration ("CascadeSeason.json"): seasons
/// start every `Interval` seconds from `StartTime`, numbered from `StartNum`, so the server names the season that
/// runs now as the game does and can place a player in its group.
struct CascadeSeasonFile {
    long long StartNum = 0;
    long long StartTime = 0;
    long long Interval = 0;

    /// The values of the file's JSON; throws BadRequest naming what is wrong.
    static CascadeSeasonFile FromJson(const Json& file);
    /// The file, read and checked; nothing, and a line on the error stream, when it is missing or broken.
    static std::optional<CascadeSeasonFile> Read(const std::filesystem::path& path);
    /// Where the game keeps it: content/configs/Events/CascadeSeason.json under the working folder or above the
    /// program.
    static std::filesystem::path Locate();

    /// The number of the season that runs at that time, worked out in single precision as the game does: before the
    /// first start, and with no interval, it is the first season.
    long long SeasonAt(long long time) const;
};

}
