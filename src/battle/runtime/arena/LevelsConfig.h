#pragma once

#include "battle/runtime/arena/GenerateLevelsConfig.h"
#include "battle/units/UnitConfigRef.h"
#include "core/services/SpreadsheetConfigAsset.h"

#include <map>

namespace game {

class LoreLevelsConfigBase;

/// The catalogue of the main campaign. Each query keeps its answers, so later edits of the lists are not seen.
class LevelsConfig final : public SpreadsheetConfigAsset {
public:
    struct LevelPreset : game::LevelPreset {
        LevelType Type = LevelType::Common;
    };

    /// The level that introduces an enemy.
    struct EnemyFromLevel {
        UnitConfigRef Enemy;
        int Level = 0;
    };

    /// A fixed preset for one of the levels that are otherwise generated.
    struct LevelOverride {
        int Level = 0;
        LevelPreset Preset;
    };

    int BoostsLevel = 0;  ///< For the meta-game.
    std::vector<EnemyFromLevel> EnemiesFromLevels;
    std::vector<LevelPreset> LevelPresets;      ///< Of levels 1, 2, 3 and so on.
    std::vector<LevelOverride> LevelOverrides;  ///< By rising level.
    GenerateLevelsConfig GenerateLevels;
    Ref<LoreLevelsConfigBase> LoreLevels;  ///< Optional.

    int PreprocessBuildPriority() const override { return -100; }

    /// 0 for one that is not listed.
    int GetEnemyUnlockLevel(const UnitConfigRef& unit);
    /// Those that exactly this level introduces.
    const std::vector<UnitConfigRef>& GetLevelUnlockEnemies(int level);
    /// Those introduced up to and including this level.
    const std::vector<EnemyConfigRef>& GetBasicEnemiesUnlockedAtLevel(int level);
    const std::vector<EnemyConfigRef>& GetEliteEnemiesUnlockedAtLevel(int level);
    int GetLevelFromEnemiesFromLevel(SpawnConfig& spawn) const { return 0; }

private:
    using EnemiesByLevel = std::map<int, std::vector<EnemyConfigRef>>;

    const std::vector<EnemyConfigRef>& GetUnlocked(EnemiesByLevel& cache, EnemyClass enemyClass, int level) const;

    std::map<std::string, int> _enemyUnlockLevel;  ///< By the enemy's path.
    std::map<int, std::vector<UnitConfigRef>> _levelUnlockEnemies;
    EnemiesByLevel _basicEnemiesUnlockedAtLevel;
    EnemiesByLevel _eliteEnemiesUnlockedAtLevel;
};

/// The source of the lore and boss levels, which the meta-game provides.
class LoreLevelsConfigBase : public OnPreprocessBuildConfigAsset {
public:
    virtual std::vector<LevelsConfig::LevelOverride> GetLevels() = 0;
    virtual std::vector<LevelPreset> GetAllLevels() = 0;
    virtual int BossLevelsCount() const = 0;
    virtual LevelPreset GetBossLevel(int segmentIndex) = 0;
};

}
