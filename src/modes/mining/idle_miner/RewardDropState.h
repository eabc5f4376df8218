#pragma once

#include "engine/math/Vector2.h"

#include <string>

namespace game {

/// A reward drop that mining left on a cell and that was not yet collected.
class RewardDropState final {
public:
    Vector2Int CellPosition;
    std::string RewardId;  ///< The id of the drop table entry that produced it.
};

}
