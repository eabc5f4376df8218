#pragma once

#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/ArenaFeatureConfig.h"
#include "core/math/MinMax.h"

namespace game {

/// Applies one of several modificators, drawn at random.
class RandomModificator final : public IArenaFeatureModificator {
public:
    std::vector<Ref<IArenaFeatureModificator>> Modificators;

    void ApplyTo(ActiveArenaFeatures& features) override;
};

/// Has an action applied to every hero when the arena starts.
class AddHeroInitAction final : public IArenaFeatureModificator {
public:
    Ref<IUnitAction> Action;

    void ApplyTo(ActiveArenaFeatures& features) override;
};

/// Adds a stream of enemies to every wave. A value whose switch is on is drawn from its range, once a battle.
class AddSpawnProcess final : public IArenaFeatureModificator {
public:
    Ref<SpawnProcessConfig> SpawnProcess;
    bool StartTimeOverride = false;
    MinMax StartTime;
    bool SpawnIntervalOverride = false;
    MinMax SpawnInterval;
    bool SpawnsCountOverride = false;
    MinMaxInt SpawnsCount;
    bool GroupsCountPerSpawnOverride = false;
    MinMaxInt GroupsCountPerSpawn;
    bool CountInGroupOverride = false;
    MinMaxInt CountInGroup;

    void ApplyTo(ActiveArenaFeatures& features) override;

private:
    bool HasOverrides() const;
    Ref<SpawnProcessConfig> DrawProcess() const;
};

/// Scales the amount and the pace of every wave's enemies.
class AddAmountScale final : public IArenaFeatureModificator {
public:
    SpawnProcessScaleData ScaleData;

    void ApplyTo(ActiveArenaFeatures& features) override { features.AmountScales.push_back(ScaleData); }
};

/// Raises one of the drop chances.
class AddVariableValue final : public IArenaFeatureModificator {
public:
    ActiveArenaFeatures::Variable Variable = {};
    float Value = 100.0f;

    void ApplyTo(ActiveArenaFeatures& features) override { features.Add(Variable, Value); }
};

/// Raises one of the counts.
class AddIntVariableValue final : public IArenaFeatureModificator {
public:
    ActiveArenaFeatures::IntVariable Variable = {};
    int Value = 1;

    void ApplyTo(ActiveArenaFeatures& features) override { features.Add(Variable, Value); }
};

/// Sets one of the flags.
class SetBoolVariable final : public IArenaFeatureModificator {
public:
    ActiveArenaFeatures::BoolVariable Variable = {};
    bool Value = true;

    void ApplyTo(ActiveArenaFeatures& features) override { features.Set(Variable, Value); }
};

/// Turns some of the safes into diamond ones. It replaces an earlier such bonus.
class DiamondSafesBonus final : public IArenaFeatureModificator {
public:
    float DiamondSafesRate = 0.0f;  ///< Percent of the safes.
    float LooterSafesRate = 0.0f;   ///< Percent of those.
    UnitConfigRef DropUnitDiamond;  ///< Where these two are empty, the battle's own serve.
    UnitConfigRef LooterUnitDiamond;

    void ApplyTo(ActiveArenaFeatures& features) override;
};

}
