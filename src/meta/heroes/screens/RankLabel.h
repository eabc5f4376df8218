#pragma once

#include "battle/runtime/core/Rarity.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace game {

class RarityImageSwitcher;

/// "+3" on its rarity's plate; hidden below rank 1.
class RankLabel final : public Component {
public:
    Handle<RarityImageSwitcher> RankBackground;  ///< Optional.
    Handle<Label> RankAmount;

    void SetTo(game::Rarity rarity, int rank);
};

}
