#pragma once

#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"

#include <optional>
#include <set>
#include <vector>

namespace game {

/// A cell that a tool hits, with its straight-line distance from the tool's origin.
struct ToolAffectedCellInfo {
    Vector2Int Position;
    float Distance = 0.0f;
};

/// The cells a tool hits, in the order added, the origin first, each once.
class ToolAffectedCells {
public:
    const std::vector<ToolAffectedCellInfo>& Cells() const { return _cells; }

    /// Sets the origin once; another origin is logged and the first kept.
    ToolAffectedCells& AddOrigin(std::int32_t x, std::int32_t y);
    /// Needs an origin, which is logged otherwise; a position already present is not added again.
    ToolAffectedCells& Add(std::int32_t x, std::int32_t y);
    /// The same positions, in any order.
    bool ContainsSamePositions(const ToolAffectedCells& other) const;

private:
    std::vector<ToolAffectedCellInfo> _cells;
    std::set<Vector2Int> _existedCells;
    std::optional<Vector2Int> _originPosition;
};

}
