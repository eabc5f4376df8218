#pragma once

#include "battle/runtime/core/Rarity.h"

#include <cstdint>
#include <vector>

namespace game {

/// An item's own value of its base stat by rarity and rank, and what each class level adds by rarity.
struct EquipBaseStatValuesConfig {
    int32_t RarityOffset = 0;                        ///< Added to the rarity to find its row.
    std::vector<std::vector<float>> ValuesByRarity;  ///< A row a rarity, a value a rank.
    std::vector<std::vector<float>> SlotByRarity;    ///< A column a rarity; its first cell is the value a level.

    /// The value at the rank; both indexes clamped, 0 without values.
    float Get(game::Rarity rarity, int32_t level) const;
    /// What one class level adds for an item of the rarity; 0 without a cell.
    float GetSlotValue(game::Rarity rarity) const;
};

}
