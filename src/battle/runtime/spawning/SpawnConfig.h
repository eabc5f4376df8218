#pragma once

#include "battle/runtime/spawning/EnemyClass.h"
#include "battle/units/UnitConfigRef.h"
#include "engine/reflect/Asset.h"

#include <vector>

namespace game {

class ArenaFeatureConfig;
class ArenaWaveConfig;
class EnemiesSpawnConfig;
class IHeroData;
class IUnitAction;

/// Further waves, which several spawn configurations can share.
class ExtraSpawnConfig final : public Asset {
public:
    std::vector<Ref<ArenaWaveConfig>> Waves;
};

/// The plan of what spawns in one arena.
class SpawnConfig final : public Asset {
public:
    /// A template of the battle's pool (a damage number, a shot, an impact), of which Count instances are made ready
    /// while the battle loads.
    struct PreparedEffect {
        Handle<SceneObject> Effect;
        int Count = 0;  ///< The most of them shown at once.
    };

    std::vector<Ref<ArenaFeatureConfig>> Features;
    Ref<game::EnemiesSpawnConfig> EnemiesSpawnConfig;  ///< Made by the constructor.
    EnemyConfigRef EnemyConfigForPreview;
    bool MultiWaves = false;  ///< The waves of ExtraSpawns follow the main one.
    Ref<ArenaWaveConfig> Wave;
    std::vector<Ref<ExtraSpawnConfig>> ExtraSpawns;
    Ref<IHeroData> HeroApply;         ///< Optional: equips the hero in place of the player's profile.
    Ref<IUnitAction> HeroInitAction;  ///< Optional.
    std::vector<PreparedEffect> PreparedEffects;

    SpawnConfig();

    std::vector<Ref<ArenaWaveConfig>> GetAllWaves() const;
    /// These three may give an empty reference.
    EnemyConfigRef TryGetEnemyConfig(EnemyClass enemyClass) const;
    EnemyConfigRef TryGetBossConfig() const;
    EnemyConfigRef GetEnemyForPreview(bool onlyConfigured) const;
    std::vector<EnemyConfigRef> GetNewEnemies(int level) const;
    std::vector<EnemyConfigRef> GetEliteEnemies() const;
    std::vector<EnemyConfigRef> GetBasicEnemies() const;

private:
    /// Those of the main wave, each once.
    std::vector<EnemyConfigRef> GetEnemies(EnemyClass enemyClass) const;
};

}
