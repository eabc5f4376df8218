#pragma once

#include "battle/runtime/core/Rarity.h"
#include "engine/reflect/Asset.h"

#include <cstdint>
#include <string>

namespace game {

class EquipmentItemConfig;
class PetConfig;

/// One entry of the survival trader: an equipment item or a pet at the rank and level it has in a run, its price in
/// survival coins (also its refund) and its weight in the random offer.
class SurvivalEquipConfig final : public Asset {
public:
    static constexpr std::int32_t PetSlotIndex = 6;

    std::int32_t Id = 0;  ///< From 1; below 1 stands for no entry.
    game::Rarity Rarity = game::Rarity::Common;
    std::int32_t Rank = 0;
    std::int32_t Level = 1;  ///< The class level of the slot in a run; for a pet, the pet item's level.
    Ref<EquipmentItemConfig> Item;
    Ref<PetConfig> Pet;
    std::int32_t Price = 0;
    float Weight = 0.0f;
    float WeightByWave = 0.0f;  ///< Added per wave of the best run.

    /// The pet slot for a pet, else the item's equipment class.
    std::int32_t Slot() const;
    /// The pet's or the item's caption; empty for neither.
    std::string Caption() const;
    /// The weight in a random offer after a best run of so many waves.
    float WeightAt(std::int32_t completedWaves) const {
        return Weight + WeightByWave * static_cast<float>(completedWaves);
    }
};

}
