/*
 * Lists the fields a preset is read with, of which the icon and the drop table may be left out,
 * and after reading gives the drop table its ids.
 */
#include "modes/mining/idle_miner/IdleMinerOrePresetConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "modes/mining/idle_miner/drops/RewardByWeightWithId.h"

namespace game {

DESCRIBE(IdleMinerOrePresetConfig, Asset) {
    FIELD(Icon).Optional();
    FIELD(Size);
    FIELD(MinWorkerLevel);
    FIELD(BaseTime);
    FIELD(TimeGrowthPerObjectLevel);
    FIELD(TimeReductionPerWorkerLevel);
    FIELD(MinMiningTime);
    FIELD(DropPreset).Optional();
}

void IdleMinerOrePresetConfig::AfterRead() {
    EnsureIdsAndMarkDirty();
}

void IdleMinerOrePresetConfig::EnsureIdsAndMarkDirty() {
    if (DropPreset) {
        DropPreset->EnsureIds();
    }
}

}
