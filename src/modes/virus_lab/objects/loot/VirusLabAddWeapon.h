#pragma once

#include "battle/behaviours/vocabulary/HeroAction.h"

namespace game {

/// A shop perk: the hero gets one more of the event's start weapon.
class VirusLabAddWeapon final : public HeroAction {
public:
    void Apply(Hero& hero, const UnitActionContext& context) override;
};

}
