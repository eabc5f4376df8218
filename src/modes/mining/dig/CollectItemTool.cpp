/*
 * Collects an item from a single cell through the field. The check requires an unlocked, empty
 * cell with an item, and reports the first of these conditions that fails.
 */
#include "modes/mining/dig/CollectItemTool.h"

#include "modes/mining/dig/MiningField.h"

namespace game {

// The reason is written only on refusal, so it means nothing after a true result.
bool CollectItemTool::CanApplyInternal(std::int32_t x, std::int32_t y, NotAbleToApplyReason& reason) const {
    const MiningCell& cell = _field.GetCell(x, y);
    if (!cell.IsUnlocked()) {
        reason = NotAbleToApplyReason::CellIsLocked;
        return false;
    }
    if (cell.Type() != MiningCellType::Empty) {
        reason = NotAbleToApplyReason::CellIsNotEmpty;
        return false;
    }
    if (!cell.Item()) {
        reason = NotAbleToApplyReason::CellHasNoItem;
        return false;
    }
    return true;
}

ToolAffectedCells CollectItemTool::GetAffectedCellsInternal(std::int32_t x, std::int32_t y) const {
    return ToolAffectedCells();
}

void CollectItemTool::ApplyInternal(std::int32_t x, std::int32_t y) {
    _field.CollectItem(x, y);
}

}
