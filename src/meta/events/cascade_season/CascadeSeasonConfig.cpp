#include "meta/events/cascade_season/CascadeSeasonConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"

#include <string>

namespace game {

DESCRIBE(CascadeSeasonConfig, EventActiveByTimeConfig) {
    FIELD(PointsIcon).Optional();
}

void CascadeSeasonConfig::OnPreprocessBuild() {
    RefuseSchedule();
    EventActiveByTimeConfig::OnPreprocessBuild();
    // TODO(feature): write CascadeSeason.StartTime and .Duration into the server's configuration file, with the
    // build's export of server configuration.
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
