#include "modes/mining/idle_miner/IdleMinerOrePresetConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace game {

DESCRIBE(IdleMinerOrePresetConfig, Asset) {
    FIELD(Icon).Optional();
    FIELD(Size);
    FIELD(MinWorkerLevel);
    FIELD(BaseTime);
    FIELD(TimeGrowthPerObjectLevel);
    FIELD(TimeReductionPerWorkerLevel);
    FIELD(MinMiningTime);
    // TODO(feature): FIELD(DropPreset).Optional() once the weighted drop tables exist.
}

void IdleMinerOrePresetConfig::AfterRead() {
    EnsureIdsAndMarkDirty();
}

void IdleMinerOrePresetConfig::EnsureIdsAndMarkDirty() {
    // TODO(feature): DropPreset->EnsureIds() once the weighted drop tables exist.
}

}
