/*
 * Registers the fields of the spawn plan and answers which waves and enemies it holds. The lookups
 * by class go through GetEnemies, which walks the spawn processes of the main wave, so they do not
 * see an enemy that appears only in ExtraSpawns. GetNewEnemies ignores the plan and asks
 * Battle::Config, which must be set by then, what a level unlocks.
 */
#include "battle/runtime/spawning/SpawnConfig.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/arena/ArenaFeatureConfig.h"
#include "battle/runtime/arena/ArenaWaveConfig.h"
#include "battle/runtime/arena/EnemiesSpawnConfig.h"
#include "battle/runtime/arena/SpawnProcessConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealthChangeFx.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ExtraSpawnConfig, Asset) {
    FIELD(Waves);
}

DESCRIBE(SpawnConfig::PreparedEffect) {
    FIELD(Effect);
    FIELD(Count);
}

DESCRIBE(SpawnConfig, Asset) {
    FIELD(Features);
    FIELD(EnemiesSpawnConfig);
    FIELD(EnemyConfigForPreview);
    FIELD(MultiWaves);
    FIELD(Wave);
    FIELD(ExtraSpawns);
    FIELD(HeroApply).Optional();
    FIELD(HeroInitAction).Optional();
    FIELD(PreparedEffects);
}

// The class name is qualified because the member of the same name hides it.
SpawnConfig::SpawnConfig() : EnemiesSpawnConfig(New<game::EnemiesSpawnConfig>()) {}

std::vector<Ref<ArenaWaveConfig>> SpawnConfig::GetAllWaves() const {
    // The main wave comes first and is not checked: if it is unset, the list starts with an empty
    // reference.
    std::vector<Ref<ArenaWaveConfig>> waves = {Wave};
    if (MultiWaves) {
        for (const Ref<ExtraSpawnConfig>& extra : ExtraSpawns) {
            waves.insert(waves.end(), extra->Waves.begin(), extra->Waves.end());
        }
    }
    return waves;
}

EnemyConfigRef SpawnConfig::TryGetEnemyConfig(EnemyClass enemyClass) const {
    return CollectionExtensions::GetSafe(GetEnemies(enemyClass), 0);
}

// The preview enemy stands in when the main wave has no boss, so the result need not be of the
// boss class.
EnemyConfigRef SpawnConfig::TryGetBossConfig() const {
    const EnemyConfigRef boss = TryGetEnemyConfig(EnemyClass::Boss);
    return boss ? boss : EnemyConfigForPreview;
}

// A configured preview enemy wins over the main wave, which is otherwise searched for a boss, then
// an elite, then a basic enemy. With onlyConfigured that search is skipped, even if the result is
// empty.
EnemyConfigRef SpawnConfig::GetEnemyForPreview(bool onlyConfigured) const {
    if (EnemyConfigForPreview || onlyConfigured) {
        return EnemyConfigForPreview;
    }
    for (const EnemyClass enemyClass : {EnemyClass::Boss, EnemyClass::Elite, EnemyClass::Basic}) {
        if (const EnemyConfigRef enemy = TryGetEnemyConfig(enemyClass)) {
            return enemy;
        }
    }
    return {};
}

std::vector<EnemyConfigRef> SpawnConfig::GetNewEnemies(int level) const {
    std::vector<EnemyConfigRef> enemies;
    for (const UnitConfigRef& unit : Battle::Config->Meta->GetLevelUnlockEnemies(level)) {
        // Bosses that the level unlocks are left out.
        if (unit.EnemyClass() == EnemyClass::Basic || unit.EnemyClass() == EnemyClass::Elite) {
            enemies.emplace_back(unit.Path);
        }
    }
    return enemies;
}

std::vector<EnemyConfigRef> SpawnConfig::GetEliteEnemies() const {
    return GetEnemies(EnemyClass::Elite);
}

std::vector<EnemyConfigRef> SpawnConfig::GetBasicEnemies() const {
    return GetEnemies(EnemyClass::Basic);
}

std::vector<EnemyConfigRef> SpawnConfig::GetEnemies(EnemyClass enemyClass) const {
    std::vector<EnemyConfigRef> enemies;
    if (!Wave) {
        return enemies;
    }
    for (const Ref<SpawnProcessConfig>& process : Wave->SpawnProcesses) {
        // Each process must have its EnemiesGroup set, as it is read without a check.
        if (const UnitConfigRef& enemy = process->EnemiesGroup->Enemy; enemy.EnemyClass() == enemyClass) {
            CollectionExtensions::AddIfNew(enemies, EnemyConfigRef(enemy.Path));
        }
    }
    return enemies;
}

}
