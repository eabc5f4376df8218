#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"

namespace game {

class IValueGetter;

/// A shop perk: the hero carries more by weight.
class VirusLabAddInventoryCapacity final : public IUnitAction {
public:
    Ref<IValueGetter> Value;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}
