#include "server/SeasonClockFile.h"

#include "server/GameFile.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace server {

namespace {

long long Whole(const Json& file, std::string_view key) {
    const long long value = Field::Integer(file, key);
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        throw BadRequest(std::string(key) + " must be a 32-bit whole number");
    }
    return value;
}

/// The event runs by its own list of launches rather than by its start and interval.
bool RunsByLaunches(const Json& file) {
    const auto schedule = file.find("Schedule");
    if (schedule == file.end() || !schedule->is_object()) {
        return false;
    }
    const auto launches = schedule->find("Launches");
    return launches != schedule->end() && launches->is_array() && !launches->empty();
}

}

SeasonClockFile SeasonClockFile::FromJson(const Json& file) {
    if (!file.is_object()) {
        throw BadRequest("the season clock must be an object");
    }
    if (RunsByLaunches(file)) {
        throw BadRequest("its seasons follow a list of launches (Schedule), not StartTime and Interval");
    }
    SeasonClockFile season;
    season.StartNum = Whole(file, "StartNum");
    season.StartTime = Whole(file, "StartTime");
    season.Interval = Whole(file, "Interval");
    return season;
}

std::optional<SeasonClockFile> SeasonClockFile::Read(const std::filesystem::path& path) {
    return GameFile::ReadConfig(path, "a season clock", &SeasonClockFile::FromJson);
}

std::filesystem::path SeasonClockFile::Locate(const char* fileInRepository) {
    return GameFile::Locate({}, fileInRepository);
}

long long SeasonClockFile::SeasonAt(long long time) const {
    const float passed = static_cast<float>(time - StartTime);
    const float quotient = std::floor(passed / static_cast<float>(Interval));
    if (!std::isfinite(quotient) || quotient < 0.0f) {
        return StartNum;
    }
    return StartNum + static_cast<long long>(quotient);
}

}
