/*
 * Converts between cell coordinates and positions: the local methods hold the layout's arithmetic,
 * and the world methods add the object's transform.
 */
#include "engine/render/Grid.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace engine {

DESCRIBE_ENUM(CellLayout, Rectangle, Isometric);

DESCRIBE(Grid, Component) {
    FIELD(CellSize);
    FIELD(CellLayout);
}

Vector2 Grid::CellToLocal(Vector2 cell) const {
    if (CellLayout == engine::CellLayout::Isometric) {
        // With a CellSize of 1 by 0.5, cell (2, 1) lies at (1 * 0.5, 3 * 0.25) = (0.5, 0.75).
        return Vector2{cell.X - cell.Y, cell.X + cell.Y} * CellSize * 0.5f;
    }
    return cell * CellSize;
}

Vector2Int Grid::LocalToCell(Vector2 local) const {
    const Vector2 scaled = local / CellSize;
    if (CellLayout == engine::CellLayout::Isometric) {
        // Undoes CellToLocal: (0.5, 0.75) scales to (0.5, 1.5), which gives (2, 1).
        return Vector2Int::Floor({scaled.Y + scaled.X, scaled.Y - scaled.X});
    }
    return Vector2Int::Floor(scaled);
}

Vector3 Grid::CellToWorld(Vector2Int cell) const {
    return GetTransform().TransformPoint(Vector3(CellToLocal(cell.ToFloat())));
}

Vector3 Grid::GetCellCenterWorld(Vector2Int cell) const {
    // Half a cell is added before the conversion, so it reaches the centre in either layout.
    return GetTransform().TransformPoint(Vector3(CellToLocal(cell.ToFloat() + Vector2{0.5f, 0.5f})));
}

Vector2Int Grid::WorldToCell(Vector3 world) const {
    return LocalToCell(GetTransform().InverseTransformPoint(world).XY());
}

}
