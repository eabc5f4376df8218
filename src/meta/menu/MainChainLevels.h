#pragma once

#include "battle/runtime/arena/LevelPreset.h"
#include "engine/object/Ref.h"

#include <vector>

namespace game {

class ArenaConfig;
class IMainChainRun;
class LevelsConfig;

/// What the menus ask of the main campaign: the player's level, what each level is, and the start of a level.
class MainChainLevels final {
public:
    /// Counted from 1.
    static int Level();
    /// As far as the level map goes when the catalogue generates its levels.
    static int LevelCount();
    /// Common for a level beyond the catalogue.
    static LevelType GetLevelType(int level);
    /// The arenas of that level, the last one's for a level beyond a catalogue that has an end.
    static std::vector<ArenaInfo> GetArenaInfos(int level);
    /// The battle of that level, with the features of its arenas.
    static Ref<ArenaConfig> GetArenaConfig(int level);
    /// Takes the level's energy and leaves the menu for its battle. Short of energy, opens the energy shop instead
    /// and says so.
    static bool StartLevel(int energy);

private:
    /// The battle configuration's handler, the asset's when no battle configuration is set yet.
    static IMainChainRun& Run();
};

}
