/*
 * Answers which campaign level introduces which enemy, all from the one list EnemiesFromLevels,
 * and describes the catalogue's fields for reflection. A query works out its answer on the first
 * call for a key and stores it in a map, so the list has to be filled before the first query. The
 * queries for basic and elite enemies share GetUnlocked and differ only in the class they ask for
 * and the cache they fill.
 */
#include "battle/runtime/arena/LevelsConfig.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(LevelsConfig::LevelPreset, LevelPreset) {
    FIELD(Type);
}

DESCRIBE(LevelsConfig::EnemyFromLevel) {
    FIELD(Enemy);
    FIELD(Level);
}

DESCRIBE(LevelsConfig::LevelOverride) {
    FIELD(Level);
    FIELD(Preset);
}

DESCRIBE(LoreLevelsConfigBase, Asset) {}

DESCRIBE(LevelsConfig, Asset) {
    FIELD(BoostsLevel);
    FIELD(EnemiesFromLevels);
    FIELD(LevelPresets);
    FIELD(LevelOverrides);
    FIELD(GenerateLevels);
    FIELD(LoreLevels).Optional();
}

int LevelsConfig::GetEnemyUnlockLevel(const UnitConfigRef& unit) {
    const auto [cached, isNew] = _enemyUnlockLevel.try_emplace(unit.Path, 0);
    if (isNew) {
        // The first entry wins when an enemy is listed twice. An unlisted enemy is cached as 0
        // too, so it is not searched for again.
        const auto found = std::find_if(EnemiesFromLevels.begin(), EnemiesFromLevels.end(),
                                        [&unit](const EnemyFromLevel& entry) { return entry.Enemy == unit; });
        cached->second = found == EnemiesFromLevels.end() ? 0 : found->Level;
    }
    return cached->second;
}

const std::vector<UnitConfigRef>& LevelsConfig::GetLevelUnlockEnemies(int level) {
    const auto [cached, isNew] = _levelUnlockEnemies.try_emplace(level);
    if (isNew) {
        for (const EnemyFromLevel& entry : EnemiesFromLevels) {
            if (entry.Level == level) {
                cached->second.push_back(entry.Enemy);
            }
        }
    }
    return cached->second;
}

const std::vector<EnemyConfigRef>& LevelsConfig::GetBasicEnemiesUnlockedAtLevel(int level) {
    return GetUnlocked(_basicEnemiesUnlockedAtLevel, EnemyClass::Basic, level);
}

const std::vector<EnemyConfigRef>& LevelsConfig::GetEliteEnemiesUnlockedAtLevel(int level) {
    return GetUnlocked(_eliteEnemiesUnlockedAtLevel, EnemyClass::Elite, level);
}

const std::vector<EnemyConfigRef>& LevelsConfig::GetUnlocked(EnemiesByLevel& cache, EnemyClass enemyClass,
                                                             int level) const {
    const auto [cached, isNew] = cache.try_emplace(level);
    if (isNew) {
        for (const EnemyFromLevel& entry : EnemiesFromLevels) {
            // With basic enemies listed for levels 1, 3 and 5, level 4 gives the first two, in
            // list order.
            if (entry.Level <= level && entry.Enemy.EnemyClass() == enemyClass) {
                cached->second.emplace_back(entry.Enemy.Path);
            }
        }
    }
    // The reference outlives later queries, because a std::map does not move its entries when
    // others are added.
    return cached->second;
}

}
