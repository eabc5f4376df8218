#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"
#include "engine/object/Object.h"

#include <vector>

namespace game {

class IMazePathBlocker;

/// A step from a road cell to a linked one, costed by the straight-line distance in cells.
struct MazeNavLink {
    Vector2Int Position;  ///< The linked node's cell, in the arena grid.
    float Cost = 1.0f;
};

/// A road cell of an arena: its links, the object standing on it, and the fields that each path search overwrites.
class MazeNavNode final : public Object {
public:
    Vector2Int Position;  ///< In the arena grid.
    std::vector<MazeNavLink> Links;
    Handle<IMazePathBlocker> PathBlocker;  ///< Empty while the cell is free.

    float CostFromStart = 0.0f;
    float EstimatedCostToEnd = 0.0f;
    Handle<MazeNavNode> PrevNode;
};

}
