/*
 * Hits a whole stretch of one row. The list built by GetAffectedCellsInternal serves both the
 * effect and the queued blast, so the picture and the damage cover the same cells.
 */
#include "modes/mining/dig/DrillTool.h"

#include "modes/mining/dig/IEffectsPlayer.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/MiningField.h"
#include "modes/mining/dig/MiningHelper.h"

#include <algorithm>

namespace game {

bool DrillTool::CanApplyInternal(std::int32_t x, std::int32_t y, NotAbleToApplyReason& reason) const {
    return CanHitCell(x, y, reason);
}

ToolAffectedCells DrillTool::GetAffectedCellsInternal(std::int32_t x, std::int32_t y) const {
    ToolAffectedCells cells;
    cells.AddOrigin(x, y);
    // The walk ends at the first cell that cannot be affected, so nothing behind it is hit. In a
    // row of width 7 with x = 3 and column 1 blocked, the cells are 3, 2, then 4, 5, 6.
    for (std::int32_t left = x - 1; left >= 0 && _field.CanCellBeAffected(left, y); --left) {
        cells.Add(left, y);
    }
    const std::int32_t width = _helper.Config().Field.Width;
    for (std::int32_t right = x + 1; right < width && _field.CanCellBeAffected(right, y); ++right) {
        cells.Add(right, y);
    }
    return cells;
}

void DrillTool::ApplyInternal(std::int32_t x, std::int32_t y) {
    const ToolAffectedCells cells = GetAffectedCellsInternal(x, y);
    // Both ends start at the origin, so a side with no cells gives an end at the origin itself.
    Vector2Int leftEnd{x, y};
    Vector2Int rightEnd{x, y};
    for (const ToolAffectedCellInfo& cell : cells.Cells()) {
        leftEnd.X = std::min(leftEnd.X, cell.Position.X);
        rightEnd.X = std::max(rightEnd.X, cell.Position.X);
    }
    _effectsPlayer.PlayDrill({x, y}, leftEnd, rightEnd);
    const MiningConfig::DrillSettings& drill = _helper.Config().Tools.Drill;
    EnqueueBlast(cells, drill.DestroyFirstDelay, drill.AfterFirstDelay, drill.SpeedDelay);
}

}
