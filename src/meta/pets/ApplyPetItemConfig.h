#pragma once

#include "battle/behaviours/vocabulary/HeroAction.h"

#include <cstdint>

namespace game {

class PetConfig;

/// Sends a pet that the player need not own into the battle beside the hero, at the level.
class ApplyPetItemConfig final : public HeroAction {
public:
    Ref<PetConfig> Config;
    int32_t Level = 1;
    int32_t Rank = 0;  ///< Pets have no rank; kept so that a configuration may name one.

    void Apply(game::Hero& hero, const UnitActionContext& context) override;
};

}
