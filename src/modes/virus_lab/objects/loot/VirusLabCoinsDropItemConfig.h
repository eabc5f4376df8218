#pragma once

#include "battle/units/effects/DropItemConfig.h"

#include <cstdint>

namespace game {

/// Event coins on the floor. The configuration's template gives the look; runtime copies carry the amount.
class VirusLabCoinsDropItemConfig final : public DropItemConfig {
public:
    std::int32_t Amount = 1;

    static Ref<VirusLabCoinsDropItemConfig> CreateRuntime(const VirusLabCoinsDropItemConfig& itemTemplate,
                                                          std::int32_t amount);
};

}
