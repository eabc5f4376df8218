#include "meta/events/cascade_season/CascadeSeasonConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/server_client/ServerConfigFile.h"

#include <fstream>
#include <sstream>
#include <string>

namespace game {

DESCRIBE(CascadeSeasonConfig, EventActiveByTimeConfig) {
    FIELD(PointsIcon).Optional();
}

void CascadeSeasonConfig::OnPreprocessBuild() {
    RefuseSchedule();
    EventActiveByTimeConfig::OnPreprocessBuild();
    WriteServerConfig();
}

void CascadeSeasonConfig::WriteServerConfig() const {
    // The server knows the season by its first start and length alone; every other member stays as it was.
    const std::string path = DataFolder + ServerConfigFromData;
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    engine::Json document = engine::Json::Parse(text.str());
    engine::Json season = document["CascadeSeason"];
    if (!season.IsObject()) {
        Throw(path + ": CascadeSeason is not an object");
    }
    season.Set("StartTime", static_cast<int64_t>(StartTime));
    season.Set("Duration", static_cast<int64_t>(Duration));
    document.Set("CascadeSeason", season);
    ServerConfigFile::Write(path, document);
}

void CascadeSeasonConfig::CheckContent() const {
    RefuseSchedule();
    EventActiveByTimeConfig::CheckContent();
}

void CascadeSeasonConfig::RefuseSchedule() const {
    if (!HasSchedule()) {
        return;
    }
    // While the file is still being read the asset has no name yet; the reader names the file itself.
    const std::string name(AssetName());
    const std::string prefix = name.empty() ? std::string() : name + ": ";
    Throw(prefix + "CascadeSeason не поддерживает Schedule (сервер по StartTime/Duration). Очистите Launches.");
}

}
