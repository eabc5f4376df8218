#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"

namespace game {

class IdleMinerOrePresetConfig;
class RewardByWeightWithId;

/// The kind and level of one ore in the arena template. Without a preset the ore is a plain 1 x 1, level-1 ore.
class IdleMinerObjectConfig final {
public:
    Ref<IdleMinerOrePresetConfig> Preset;
    int Level = 1;

    Vector2Int Size() const;
    /// The preset's level for a level-1 ore, plus the levels above 1.
    int MinWorkerLevel() const;
    Ref<RewardByWeightWithId> DropPreset() const;
    float TimeGrowthPerObjectLevel() const;
    float TimeReductionPerWorkerLevel() const;
    float BaseTime() const;
    float MinMiningTime() const;
};

}
