#pragma once

#include "battle/behaviours/vocabulary/HeroAction.h"

#include <cstdint>

namespace game {

class EquipmentItemConfig;

/// Hands the battle hero an item that the player need not own: a new item of the configuration at the rank, worn
/// with its weapon and traits at the class level.
class ApplyEquipmentItemConfig final : public HeroAction {
public:
    Ref<EquipmentItemConfig> Config;
    int32_t Level = 1;
    int32_t Rank = 0;

    void Apply(game::Hero& hero, const UnitActionContext& context) override;
};

}
