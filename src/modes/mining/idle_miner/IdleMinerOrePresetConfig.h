#pragma once

#include "engine/math/Vector2.h"
#include "engine/reflect/Asset.h"

namespace engine {
class Sprite;
}

namespace game {

class RewardByWeightWithId;

/// A kind of ore: its picture, the cells it covers, the worker level it asks for and how long it takes to mine, and
/// what mining it yields.
class IdleMinerOrePresetConfig final : public Asset {
public:
    Ref<engine::Sprite> Icon;
    Vector2Int Size{1, 1};
    int MinWorkerLevel = 1;                    ///< For a level-1 ore.
    float BaseTime = 10.0f;                    ///< Seconds for a level-1 ore by a worker of exactly the needed level.
    float TimeGrowthPerObjectLevel = 0.2f;     ///< Per ore level above 1, compounded.
    float TimeReductionPerWorkerLevel = 0.1f;  ///< Per worker level above the needed one, compounded.
    float MinMiningTime = -1.0f;               ///< Floor of the mining time; below 0 the configuration's minimum.
    Ref<RewardByWeightWithId> DropPreset;      ///< What mining this ore yields.

    /// Every entry of the drop table gets a unique id once the asset is read.
    void AfterRead();
    void EnsureIdsAndMarkDirty();
};

}
