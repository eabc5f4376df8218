#pragma once

#include "battle/units/effects/DropItemConfig.h"

#include <cstdint>

namespace game {

/// A heap of cash on the floor. The configuration's template gives the look; runtime copies carry the amounts.
class VirusLabCashDropItemConfig final : public DropItemConfig {
public:
    std::int32_t Amount = 0;
    std::int32_t Weight = 0;  ///< In the hero's inventory.

    static Ref<VirusLabCashDropItemConfig> CreateRuntime(const VirusLabCashDropItemConfig& itemTemplate,
                                                         std::int32_t amount, std::int32_t weight);
};

}
