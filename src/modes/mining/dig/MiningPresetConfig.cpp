/*
 * Registers a preset's weight and cells for reflection; of a cell's fields only the fixed item is
 * optional.
 */
#include "modes/mining/dig/MiningPresetConfig.h"

#include "engine/reflect/Describe.h"
#include "modes/mining/dig/MiningItemConfig.h"

namespace game {

DESCRIBE(MiningPresetConfig::CellData) {
    FIELD(Type);
    FIELD(RandomRewardType);
    FIELD(Item).Optional();
    FIELD(BackId);
    FIELD(BackIndex);
}

DESCRIBE(MiningPresetConfig, Asset) {
    FIELD(Weight);
    FIELD(Cells);
}

}
