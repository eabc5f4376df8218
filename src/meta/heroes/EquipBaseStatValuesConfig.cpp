/*
 * Looks up stat values in tables whose indexes are clamped, so an index out of range takes the
 * nearest entry.
 */
#include "meta/heroes/EquipBaseStatValuesConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/heroes/ClampedEntry.h"

#include <algorithm>

namespace game {

DESCRIBE(EquipBaseStatValuesConfig) {
    FIELD(RarityOffset);
    FIELD(ValuesByRarity);
    FIELD(SlotByRarity);
}

float EquipBaseStatValuesConfig::Get(game::Rarity rarity, int32_t level) const {
    // With an offset of 1 and three rows, rarity 2 asks for row 3 and gets row 2, the last.
    const std::vector<float>* row = ClampedEntry(ValuesByRarity, static_cast<int32_t>(rarity) + RarityOffset);
    const float* value = row ? ClampedEntry(*row, level) : nullptr;
    return value ? *value : 0.0F;
}

float EquipBaseStatValuesConfig::GetSlotValue(game::Rarity rarity) const {
    const std::vector<float>* column = ClampedEntry(SlotByRarity, static_cast<int32_t>(rarity));
    return column && !column->empty() ? column->front() : 0.0F;
}

}
