/*
 * Builds the blast shape as an origin, four arms and four diagonals, asking the field about each
 * cell but the origin. Arm cells share a row or column with the origin and diagonal cells share
 * neither, so no cell is added twice.
 */
#include "modes/mining/dig/DynamiteCrossAffectedCells.h"

#include "modes/mining/dig/MiningField.h"

namespace game {

ToolAffectedCells DynamiteCrossAffectedCells::GetAffectedCells(std::int32_t x, std::int32_t y) const {
    ToolAffectedCells cells;
    cells.AddOrigin(x, y);
    AddArm(cells, x, y, -1, 0);
    AddArm(cells, x, y, 1, 0);
    AddArm(cells, x, y, 0, -1);
    AddArm(cells, x, y, 0, 1);
    AddDiagonal(cells, x, y, -1, -1);
    AddDiagonal(cells, x, y, -1, 1);
    AddDiagonal(cells, x, y, 1, -1);
    AddDiagonal(cells, x, y, 1, 1);
    return cells;
}

void DynamiteCrossAffectedCells::AddArm(ToolAffectedCells& cells, std::int32_t x, std::int32_t y, std::int32_t dx,
                                        std::int32_t dy) const {
    for (std::int32_t step = 1; step <= Radius; ++step) {
        const std::int32_t cellX = x + dx * step;
        const std::int32_t cellY = y + dy * step;
        if (!_field.CanCellBeAffected(cellX, cellY)) {
            // Leaves the whole arm, so a blocked cell shields the one behind it.
            return;
        }
        cells.Add(cellX, cellY);
    }
}

void DynamiteCrossAffectedCells::AddDiagonal(ToolAffectedCells& cells, std::int32_t x, std::int32_t y, std::int32_t dx,
                                             std::int32_t dy) const {
    if (!_field.CanCellBeAffected(x + dx, y + dy)) {
        return;
    }
    // One open side is enough: from (4, 4), the cell (5, 5) is hit if (5, 4) or (4, 5) can be
    // affected, and spared if both are blocked.
    if (_field.CanCellBeAffected(x + dx, y) || _field.CanCellBeAffected(x, y + dy)) {
        cells.Add(x + dx, y + dy);
    }
}

}
