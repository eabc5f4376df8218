#pragma once

#include "engine/reflect/Asset.h"

namespace game {

/// One bonus that the player's evolve level grants, as other configurations refer to it.
class EvolveBonusConfig : public Asset {
public:
    int Id = 0;
    bool ApplyAsRelativePercent = false;  ///< The bonus is a percentage of the value it raises.
};

}
