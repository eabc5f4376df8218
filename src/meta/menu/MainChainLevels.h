#pragma once

#include "battle/runtime/arena/LevelPreset.h"
#include "engine/object/Ref.h"

#include <vector>

namespace game {

class ArenaConfig;
class LevelRun;
class LevelsConfig;

/// What the menus ask of the main campaign: the player's level, what each level is, and the start of a level.
// TODO(campaign): the main chain of the profile answers these once the campaign is a profile component.
class MainChainLevels final {
public:
    /// Counted from 1.
    static int Level();
    static int LevelCount();
    /// Common for a level beyond the catalogue.
    static LevelType GetLevelType(int level);
    /// The arenas of that level, the last one's for a level beyond the catalogue.
    static std::vector<ArenaInfo> GetArenaInfos(int level);
    /// The battle of that level, with the features of its arenas.
    static Ref<ArenaConfig> GetArenaConfig(int level);
    /// Takes the level's energy and leaves the menu for its battle. Short of energy, opens the energy shop instead
    /// and says so.
    static bool StartLevel(int energy);

private:
    static const LevelsConfig& Catalogue();
    static LevelRun& Run();
};

}
