#pragma once

#include "engine/reflect/Asset.h"
#include "modes/mining/dig/MiningCellType.h"

#include <cstdint>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class IReward;

/// Something a cell of the dig-down field can hold: a reward, or the dynamite box.
class MiningItemConfig final : public Asset {
public:
    /// The item's pictures, one for each type of cell that may hold it.
    struct ItemSprites {
        std::vector<Ref<Sprite>> Sprites;  ///< Indexed by the holding cell's type.

        /// None when the list has no entry for that type.
        Ref<Sprite> GetSpriteForCell(MiningCellType cellType) const;
    };

    std::int32_t Id = 0;  ///< 1 or more; saved cells store it, 0 meaning no item.
    ItemSprites Sprites;
    /// By QuickMiningMode: the most path cost the planner pays for this reward; missing or negative counts as 100.
    std::vector<std::int32_t> QuickMiningLimits;
    Ref<IReward> Reward;  ///< None: the item gives nothing and is no reward for the planner.

    void CheckContent() const;
};

}
