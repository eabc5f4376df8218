#pragma once

#include "battle/runtime/hero/Hero.h"

namespace game {

class PetConfig;

/// Lets a battle's player try a pet they need not own: the player's selected hero fights with that pet at the level of
/// their strongest pet. Without a pet the hero fights alone.
class ApplyPetToBattle final : public Hero::IData {
public:
    Ref<PetConfig> Pet;

    void ApplyToHero(game::Hero& hero, bool applyTraits, bool applyPets) override;
};

}
