#pragma once

#include "battle/runtime/arena/LevelPreset.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace game {

class PetConfig;

/// The developers' start of a chosen campaign battle. Today it keeps the battle that is asked for in the device's
/// preferences, where the campaign's debug start reads it.
// TODO(campaign): the screen of the battle scene with its inputs, the fresh debug profile and the start itself.
class BattleDebugStartUI final {
public:
    /// The battle asked for. The game reads the level, landscape, spawn, features and extra arenas; the rest is
    /// carried in the stored record.
    struct Config {
        int Level = 1;
        std::string Landscape;  ///< Empty keeps the default arena's.
        std::string Spawn;      ///< Empty keeps the default arena's.
        std::vector<std::string> FeatureIds;
        // TODO(heroes): Equipment, the list of equipment items to fight with.
        bool OverridePet = false;
        Ref<PetConfig> Pet;
        int PetLevel = 1;
        std::vector<LevelPreset> Extra;  ///< Arenas appended to the level.
    };

    /// The device preference that keeps the record as JSON.
    static constexpr const char* ConfigKey = "BattleDebugStartUI.Config";
    /// The player id of the fresh debug profile.
    static constexpr const char* DebugPlayerId = "DebugBattle";

    /// The stored record; a new one when none is stored.
    static Config LoadConfig();
    /// Stores the record and writes the preferences out.
    static void StoreConfig(const Config& config);
};

}
