#pragma once

#include "battle/runtime/core/Rarity.h"
#include "engine/scene/Component.h"

#include <vector>

namespace game {

/// Shows the objects of one rarity and hides those of the others.
class ItemRarityUI final : public Component {
public:
    struct SceneObjectsByRarity {
        game::Rarity Rarity = game::Rarity::Common;
        std::vector<Handle<SceneObject>> Objects;
    };

    std::vector<SceneObjectsByRarity> SceneObjectsByRarities;

    void Init(game::Rarity rarity);
};

}
