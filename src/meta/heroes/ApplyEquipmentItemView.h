#pragma once

#include "battle/behaviours/vocabulary/HeroAction.h"

#include <vector>

namespace game {

class EquipmentItemConfig;

/// Dresses the battle hero's figure in the look of items, without their weapons or stats: each item's pieces take
/// their places on the figure.
class ApplyEquipmentItemView final : public HeroAction {
public:
    std::vector<Ref<EquipmentItemConfig>> Configs;

    void Apply(game::Hero& hero, const UnitActionContext& context) override;
};

}
