#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"

namespace game {

class IValueGetter;

/// A shop perk: every cash pick-up is worth this many percent more.
class VirusLabAddCashPercent final : public IUnitAction {
public:
    Ref<IValueGetter> Value;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}
