#pragma once

#include "engine/render/Sprite.h"
#include "meta/events/EventActiveByTimeConfig.h"

namespace game {

/// The cascade season's clock: a long period of launches, one a season, that the server knows by its first start
/// and length alone, so a list of launches is refused.
class CascadeSeasonConfig final : public EventActiveByTimeConfig {
public:
    Ref<Sprite> PointsIcon;  ///< The icon of the season points reward.

    /// The game's content folder, from which the server's configuration file is found.
    static inline std::string DataFolder = "content";
    static constexpr const char* ServerConfigFromData = "/../Server/Main/Configs/Config.json";

    /// Refuses a list of launches, runs the base's check, then writes the season's start and length into the
    /// server's configuration file. Throws, writing nothing, when that file is missing or has no season object.
    void OnPreprocessBuild() override;
    /// The same refusal when the content is read and checked.
    void CheckContent() const;
    /// Sets the season's start and length in the server's configuration file, keeping its other members. Throws,
    /// writing nothing, when that file is missing or has no season object.
    void WriteServerConfig() const;

private:
    void RefuseSchedule() const;
};

}
