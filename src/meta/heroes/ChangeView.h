#pragma once

#include "battle/behaviours/vocabulary/HeroAction.h"

namespace game {

class HeroConfig;

/// Dresses the battle hero's view as another hero: that hero's own wears, and none of the player's items.
class ChangeView final : public HeroAction {
public:
    Ref<HeroConfig> Hero;

    void Apply(game::Hero& hero, const UnitActionContext& context) override;
};

}
