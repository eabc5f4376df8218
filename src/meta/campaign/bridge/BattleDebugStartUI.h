#pragma once

#include "battle/runtime/arena/LevelPreset.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <string>
#include <vector>

namespace engine {

class TextInput;

}

namespace game {

class Battle;
class BattleLauncher;
class EquipmentItem;
class PetConfig;

/// The developers' start of a chosen campaign battle, in a battle scene whose launcher waits: a level, a landscape and
/// a spawn typed in, fought on a fresh debug profile or on the local progress. The battle asked for is kept in the
/// device's preferences, where the campaign's debug start reads it.
class BattleDebugStartUI final : public BehaviourWithPlayerProfile {
public:
    /// The battle asked for. The game reads the level, landscape, spawn, features and extra arenas; the rest is
    /// carried in the stored record.
    struct Config {
        int Level = 1;
        std::string Landscape;  ///< Empty keeps the default arena's.
        std::string Spawn;      ///< Empty keeps the default arena's.
        std::vector<std::string> FeatureIds;
        std::vector<Ref<EquipmentItem>> Equipment;  ///< Carried in the record; a debug start does not dress the hero.
        bool OverridePet = false;
        Ref<PetConfig> Pet;
        int PetLevel = 1;
        std::vector<LevelPreset> Extra;  ///< Arenas appended to the level.
    };

    /// The device preference that keeps the record as JSON.
    static constexpr const char* ConfigKey = "BattleDebugStartUI.Config";
    /// The player id of the fresh debug profile.
    static constexpr const char* DebugPlayerId = "DebugBattle";

    /// Enabled by the start; it then starts the battle.
    Handle<SceneObject> Launcher;
    Handle<SceneObject> Container;
    Handle<TextInput> Level;
    Handle<TextInput> Landscape;
    Handle<TextInput> Spawn;
    Config StartConfig;

    /// The stored record; a new one when none is stored.
    static Config LoadConfig();
    /// Stores the record and writes the preferences out.
    static void StoreConfig(const Config& config);

    /// A fresh debug profile, made from a new player's start values.
    void OnTest();
    /// The local player's progress, its campaign level taken as the battle's.
    void OnLoadLocalProgress();
    /// Text that is not a whole number is not taken.
    void OnLevelChanged(const std::string& text);
    void OnLandscapeChanged(const std::string& text);
    void OnSpawnChanged(const std::string& text);
    /// Starts the battle asked for.
    void OnClose();

private:
    void Store();
    void RefreshInputs();
    void FillPools();
    void MarkHeroAsDebug();
    void OnHeroCreated();

    Handle<Battle> WatchedBattle;
    Subscription HeroCreated = Subscription::None;

    void WhenCreated() override;
    void WhenStarted() override;
};

}
