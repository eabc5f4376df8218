#pragma once

#include "battle/runtime/arena/ArenaConfig.h"
#include "core/services/OnPreprocessBuildConfigAsset.h"
#include "meta/campaign/stage_modes/StageModeBaseConfig.h"
#include "meta/clans/war/ClanWarMap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// One clan-war map: the view the war scene shows, its objects (the last BossCount of them bosses), their names, and
/// the arenas of its zombie and hero points. A war names its map by this asset's name.
class ClanWarMapConfig final : public OnPreprocessBuildConfigAsset {
public:
    std::int32_t Timestamp = 0;  ///< Unix seconds of the map's creation; the server reads it.
    std::string View;            ///< A template under "ClanWar/".
    std::vector<int> Objects;    ///< One entry an object; their meaning is the server's.
    int BossCount = 0;
    std::vector<std::string> ObjectNames;  ///< Text keys by object index.
    StageModeBaseConfig::LevelsByStage ZombieLevels;
    StageModeBaseConfig::LevelsByStage PvpLevels;

    /// The same arena for the same zombie point on every call.
    ArenaInfo GetZombieLevel(const ClanWarMap::Point& point) const;
    /// The same arena for the same hero point on every call.
    ArenaInfo GetPvpLevel(const ClanWarMap::Point& point) const;
    /// The index of the first boss object.
    int FirstBossObject() const { return static_cast<int>(Objects.size()) - BossCount; }

    void OnPreprocessBuild() override;
    void CheckContent() const;
};

}
