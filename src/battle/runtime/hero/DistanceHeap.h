#pragma once

#include "engine/math/Vector2.h"

#include <vector>

namespace game {

/// Tiles by distance, the nearest first; a tile may be in it twice. Its fixed order of equals keeps replays exact.
class DistanceHeap {
public:
    struct Entry {
        float Distance = 0.0f;
        Vector2Int Tile;
    };

    explicit DistanceHeap(int capacity);

    int Count() const { return static_cast<int>(_entries.size()); }
    /// Keeps its room.
    void Clear() { _entries.clear(); }
    void Push(float distance, Vector2Int tile);
    /// Throws when it is empty.
    Entry Pop();

private:
    std::vector<Entry> _entries;
};

}
