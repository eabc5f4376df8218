#pragma once

#include "engine/math/Vector2.h"
#include "meta/rewards/cosmetic/MiningToolType.h"

namespace game {

/// One move that quick mining proposes: a tool at a cell. A shovel at a cell holding a loose item means collecting it.
struct QuickMiningAction {
    Vector2Int Position;
    MiningToolType ToolType = MiningToolType::Shovel;
};

}
