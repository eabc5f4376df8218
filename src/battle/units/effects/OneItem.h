#pragma once

#include "battle/units/effects/IUnitDrop.h"

namespace game {

/// One item, or as many as the arena's drop bonus makes of one.
class OneItem final : public IUnitDrop {
public:
    Ref<DropItemConfig> Item;
    bool DoNotApplyDropCountMultiplier = false;

    std::vector<Ref<DropItemConfig>> GetDrop() override;
};

}
