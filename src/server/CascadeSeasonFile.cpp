#include "server/CascadeSeasonFile.h"

#include "server/GameFile.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace server {

namespace {

constexpr const char* FileInRepository = "content/configs/Events/CascadeSeason.json";

long long Whole(const Json& file, std::string_view key) {
    const long long value = Field::Integer(file, key);
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        throw BadRequest(std::string(key) + " must be a 32-bit whole number");
    }
    return value;
}

}

CascadeSeasonFile CascadeSeasonFile::FromJson(const Json& file) {
    if (!file.is_object()) {
        throw BadRequest("the cascade season must be an object");
    }
    CascadeSeasonFile season;
    season.StartNum = Whole(file, "StartNum");
    season.StartTime = Whole(file, "StartTime");
    season.Interval = Whole(file, "Interval");
    return season;
}

std::optional<CascadeSeasonFile> CascadeSeasonFile::Read(const std::filesystem::path& path) {
    return GameFile::ReadConfig(path, "a cascade season", &CascadeSeasonFile::FromJson);
}

std::filesystem::path CascadeSeasonFile::Locate() {
    return GameFile::Locate({}, FileInRepository);
}

long long CascadeSeasonFile::SeasonAt(long long time) const {
    const float passed = static_cast<float>(time - StartTime);
    const float quotient = std::floor(passed / static_cast<float>(Interval));
    if (!std::isfinite(quotient) || quotient < 0.0f) {
        return StartNum;
    }
    return StartNum + static_cast<long long>(quotient);
}

}
