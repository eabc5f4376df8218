#pragma once

#include "engine/math/Vector2.h"

namespace game {

/// One tile of a NavigationMap.
struct Node {
    int X = 0;
    int Y = 0;
    bool Walkable = false;
    int gCost = 0;      ///< From the start of a search. It, hCost and Parent are left over from the last search.
    int hCost = 0;      ///< The estimate of the rest of the way.
    int Zone = 0;       ///< Tiles that can be walked between share one, from 1 up; 0 when it is not walkable.
    Vector2Int Parent;  ///< The tile before it on the best way known.

    Vector2Int Tile() const { return {X, Y}; }
    bool Zonable() const { return Walkable; }
};

}
