#pragma once

#include "battle/runtime/core/Rarity.h"
#include "meta/rewards/resources/AbstractConfig.h"

#include <vector>

namespace engine {
class Sprite;
}

namespace game {

/// A pet that follows the hero, as the rewards and the collection show it.
class PetConfig : public AbstractConfig {
public:
    Ref<Sprite> Icon;
    game::Rarity Rarity = game::Rarity::Common;

    /// The text of the key that is its asset name.
    std::string Caption() const;
    /// The text of the key asset name + "Description".
    std::string Description() const;
};

/// Every pet of the game.
class PetsConfig final : public Asset {
public:
    std::vector<Ref<PetConfig>> Pets;
};

}
