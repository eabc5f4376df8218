/*
 * Hits a single cell for one point of damage. The affected cells are just the origin, and applying
 * it plays the effect, queues the damage with the configured delay and then has the field process
 * its actions.
 */
#include "modes/mining/dig/ShovelTool.h"

#include "modes/mining/dig/IEffectsPlayer.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/MiningField.h"
#include "modes/mining/dig/MiningHelper.h"

namespace game {

bool ShovelTool::CanApplyInternal(std::int32_t x, std::int32_t y, NotAbleToApplyReason& reason) const {
    if (!CanHitCell(x, y, reason)) {
        return false;
    }
    // An empty cell can pass the general hit check but leaves nothing to dig, so it gets its own
    // reason.
    if (_field.GetCell(x, y).Type() == MiningCellType::Empty) {
        reason = NotAbleToApplyReason::CellIsEmpty;
        return false;
    }
    return true;
}

ToolAffectedCells ShovelTool::GetAffectedCellsInternal(std::int32_t x, std::int32_t y) const {
    ToolAffectedCells cells;
    cells.AddOrigin(x, y);
    return cells;
}

void ShovelTool::ApplyInternal(std::int32_t x, std::int32_t y) {
    _effectsPlayer.PlayShovel(x, y);
    _field.EnqueueDamageCell(_helper.Config().Tools.Shovel.ApplyDelay, x, y, 1);
    _field.ProcessActions();
}

}
