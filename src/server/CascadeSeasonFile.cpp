#include "server/CascadeSeasonFile.h"

#include "server/GameFile.h"

#include <cmath>
#include <cstdint>
#include <iostream>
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
    const std::optional<std::string> content = GameFile::ReadText(path);
    if (!content) {
        return std::nullopt;
    }
    try {
        // The game's configurations carry designers' comments.
        const bool ignoreComments = true;
        return FromJson(Json::parse(*content, nullptr, true, ignoreComments));
    } catch (const std::exception& failure) {
        std::cerr << "dustward-server: " << path.string() << " is not a cascade season: " << failure.what() << "\n";
        return std::nullopt;
    }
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
