#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CellLayout { Rectangle, Isometric };

/// Divides its object's plane into cells. An isometric cell is a diamond as wide and high as CellSize, with x running
/// up to the right and y up to the left.
class Grid final : public Component {
public:
    Vector2 CellSize{1.0f, 1.0f};
    engine::CellLayout CellLayout = engine::CellLayout::Rectangle;

    /// Whole coordinates are the lowest corners of cells.
    Vector2 CellToLocal(Vector2 cell) const;
    Vector2Int LocalToCell(Vector2 local) const;
    /// The cell's lowest corner.
    Vector3 CellToWorld(Vector2Int cell) const;
    Vector3 GetCellCenterWorld(Vector2Int cell) const;
    Vector2Int WorldToCell(Vector3 world) const;
};

}
