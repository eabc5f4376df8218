#pragma once

#include "engine/reflect/Asset.h"

#include <string>
#include <vector>

namespace game {

/// What the battle behind the main menu shows for a level: the map of its segment, and the enemies of its spawn.
// TODO(campaign): the main campaign's configuration holds this as its main-menu battle.
class MainMenuBattleConfig final : public Asset {
public:
    /// The landscape of a map, found under Levels/.
    struct ArenaReference {
        std::string ArenaName;
    };

    /// The enemies of the battle, found under the spawns.
    struct SpawnReference {
        std::string SpawnName;
    };

    /// From the level after StartLevel on, until the next entry.
    struct SpawnEntry {
        int StartLevel = 0;
        SpawnReference Spawn;
    };

    /// A run of campaign levels laid out on one map.
    struct Segment {
        int FirstLevel = 1;
        int LastLevel = 1;
        game::MainMenuBattleConfig::ArenaReference ArenaReference;

        int LevelsCount() const { return LastLevel - FirstLevel + 1; }
        bool Contains(int level) const { return level >= FirstLevel && level <= LastLevel; }
    };

    std::vector<Segment> Segments;  ///< In the order of the levels.
    std::vector<SpawnEntry> Spawns;

    /// The segment that holds the level; beyond the last one, the last. Throws when there is none.
    const Segment& GetSegmentFor(int level) const;
    /// The last entry whose start level lies below the level; the first for a level before them all.
    const SpawnReference& GetSpawnFor(int level) const;

    void CheckContent() const;
};

}
