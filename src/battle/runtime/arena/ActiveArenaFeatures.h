#pragma once

#include "battle/runtime/arena/SpawnProcessScaleData.h"
#include "battle/units/UnitConfigRef.h"
#include "engine/reflect/TypeInfo.h"

#include <string>
#include <vector>

namespace game {

class ArenaFeatureConfig;
class DropItemConfig;
class IUnitAction;
class SpawnProcessConfig;

/// What the arena features of one battle add up to.
class ActiveArenaFeatures final : public virtual Object {
public:
    enum class Variable {
        EnemiesDropGoldBaseMultiplier = 0,
        EnemiesDropGemsBaseMultiplier = 1,
        TreasureKeysAddDropChance = 2,
        BlueprintAddDropChance = 3,
        EquipAddDropChance = 4,
        RareKeyAddDropChance = 5,
        EpicKeyAddDropChance = 6,
        BoostAddDropChance = 7,
        SafeDropExtraUltimateChance = 8,
        EnemiesDropHpOrbBaseMultiplier = 10,
        EnemiesDropExtraUltimateChance = 11,
    };

    enum class IntVariable { DropCountAddMultiplier, WinStrikeAddCount, SafesSpawnCountAddMultiplier };
    enum class BoolVariable { EnergyFree, SafesDropOnlyGems };

    std::vector<Ref<ArenaFeatureConfig>> AppliedFeatures;  ///< Those of the last application that had any.
    int MainChainLevel = 0;
    float EnemiesDropGoldChanceMultiplier = 0.0f;
    float EnemiesDropGemsChanceMultiplier = 0.0f;
    float EnemiesDropHpOrbChanceMultiplier = 0.0f;
    float EnemiesDropExtraUltimateChance = 0.0f;
    float TreasureKeysAddDropChance = 0.0f;
    float BlueprintAddDropChance = 0.0f;
    float EquipAddDropChance = 0.0f;
    float RareKeyAddDropChance = 0.0f;
    float EpicKeyAddDropChance = 0.0f;
    float BoostAddDropChance = 0.0f;
    float SafeDropExtraUltimateChance = 0.0f;
    float DiamondSafesRate = 0.0f;        ///< The fraction of the safes that are diamond ones.
    float LooterDiamondSafesRate = 0.0f;  ///< The fraction of those that are looters.
    UnitConfigRef DropUnitDiamond;        ///< When set, these two replace the configured ones.
    UnitConfigRef LooterUnitDiamond;
    int SafesSpawnCountAddMultiplier = 0;
    int DropCountAddMultiplier = 0;
    int WinStrikeAddCount = 0;
    bool EnergyFree = false;
    bool SafesDropOnlyGems = false;
    std::vector<Ref<IUnitAction>> HeroInitActions;
    std::vector<Ref<SpawnProcessConfig>> AdditionalSpawnProcesses;  ///< For every wave.
    std::vector<SpawnProcessScaleData> AmountScales;
    bool NeedNewEnemyFeature = false;  ///< The level introduces enemies.

    void ApplyFeatures(const std::vector<std::string>& featureIds);

    /// These throw for a number that is no member; the three that change a variable ignore it.
    float Get(Variable variable) const;
    int Get(IntVariable variable) const;
    bool Get(BoolVariable variable) const;
    void Add(Variable variable, float value);
    void Add(IntVariable variable, int value);
    void Set(BoolVariable variable, bool value);

    void AddNewEnemyFeature() { NeedNewEnemyFeature = true; }
    int ApplyDropCountMultiplier(int count, const DropItemConfig& item) const;
};

}
