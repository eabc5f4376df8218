/*
 * Gathers the cells a tool hits, as a list that keeps order and distance and a set that finds
 * duplicates. AddOrigin must come before Add, because distances are measured from the origin.
 */
#include "modes/mining/dig/ToolAffectedCells.h"

#include "engine/object/Log.h"

#include <cmath>

namespace game {

ToolAffectedCells& ToolAffectedCells::AddOrigin(std::int32_t x, std::int32_t y) {
    const Vector2Int position{x, y};
    if (_originPosition) {
        if (*_originPosition != position) {
            engine::Log::Error("Origin already exists");
        }
        return *this;
    }
    _originPosition = position;
    // Entering the origin in the set too keeps a later Add from listing it twice.
    _existedCells.insert(position);
    _cells.push_back({position, 0.0f});
    return *this;
}

ToolAffectedCells& ToolAffectedCells::Add(std::int32_t x, std::int32_t y) {
    if (!_originPosition) {
        engine::Log::Error("Origin not exists");
        return *this;
    }
    const Vector2Int position{x, y};
    if (!_existedCells.insert(position).second) {
        return *this;
    }
    const Vector2Int offset = position - *_originPosition;
    // From origin (2, 5), cell (5, 9) has offset (3, 4) and distance 5.
    const float distance = std::sqrt(static_cast<float>(offset.X * offset.X + offset.Y * offset.Y));
    _cells.push_back({position, distance});
    return *this;
}

bool ToolAffectedCells::ContainsSamePositions(const ToolAffectedCells& other) const {
    // Only the sets are compared, so distances and the choice of origin do not matter.
    return _existedCells == other._existedCells;
}

}
