#pragma once

#include "engine/math/Vector2.h"

#include <cstdint>

namespace game {

/// One cell of the lab's navigation grid. Position, Walkable and the cell never change after the grid is built; Zone
/// is written while zones are built; Cost, Heuristic and Parent are scratch that every path search overwrites.
struct VirusLabNavNode {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool Walkable = false;
    Vector2 Position;       ///< The cell centre, or that centre pushed away from a wall.
    std::int32_t Zone = 0;  ///< 0: none; every walkable node ends in a zone of 1 or more.
    float Cost = 0.0f;
    float Heuristic = 0.0f;
    VirusLabNavNode* Parent = nullptr;
};

}
