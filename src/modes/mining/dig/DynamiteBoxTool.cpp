/*
 * Plays the box effect, then queues a blast over the cells that DynamiteCrossAffectedCells finds,
 * with the delays of the box's own settings. The cross reads the same field that the tool works
 * on.
 */
#include "modes/mining/dig/DynamiteBoxTool.h"

#include "modes/mining/dig/IEffectsPlayer.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/MiningField.h"
#include "modes/mining/dig/MiningHelper.h"

namespace game {

DynamiteBoxTool::DynamiteBoxTool(MiningField& field, IEffectsPlayer& effectsPlayer, const MiningHelper& helper)
    : AbstractMiningTool(field, effectsPlayer, helper), _affectedCells(field) {}

bool DynamiteBoxTool::CanApplyInternal(std::int32_t x, std::int32_t y, NotAbleToApplyReason& reason) const {
    // Accepts every position and leaves the reason untouched, unlike the drill, which asks
    // CanHitCell.
    return true;
}

ToolAffectedCells DynamiteBoxTool::GetAffectedCellsInternal(std::int32_t x, std::int32_t y) const {
    return _affectedCells.GetAffectedCells(x, y);
}

void DynamiteBoxTool::ApplyInternal(std::int32_t x, std::int32_t y) {
    _effectsPlayer.PlayDynamiteBox(x, y);
    const MiningConfig::DynamiteBoxSettings& box = _helper.Config().Tools.DynamiteBox;
    EnqueueBlast(GetAffectedCellsInternal(x, y), box.DestroyFirstDelay, box.AfterFirstDelay, box.SpeedDelay);
}

}
