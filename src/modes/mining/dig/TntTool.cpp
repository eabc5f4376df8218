/*
 * Sets off a blast over the cells that the cross calculation finds around the target. That
 * calculation works on the same field as the tool.
 */
#include "modes/mining/dig/TntTool.h"

#include "modes/mining/dig/IEffectsPlayer.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/MiningField.h"
#include "modes/mining/dig/MiningHelper.h"

namespace game {

TntTool::TntTool(MiningField& field, IEffectsPlayer& effectsPlayer, const MiningHelper& helper)
    : AbstractMiningTool(field, effectsPlayer, helper), _affectedCells(field) {}

bool TntTool::CanApplyInternal(std::int32_t x, std::int32_t y, NotAbleToApplyReason& reason) const {
    // Unlike the shovel, it adds no test for an empty cell.
    return CanHitCell(x, y, reason);
}

ToolAffectedCells TntTool::GetAffectedCellsInternal(std::int32_t x, std::int32_t y) const {
    return _affectedCells.GetAffectedCells(x, y);
}

void TntTool::ApplyInternal(std::int32_t x, std::int32_t y) {
    _effectsPlayer.PlayTnt(x, y);
    const MiningConfig::TntSettings& tnt = _helper.Config().Tools.Tnt;
    // The cells are worked out afresh here, from the field as it stands when the charge is
    // applied.
    EnqueueBlast(GetAffectedCellsInternal(x, y), tnt.DestroyFirstDelay, tnt.AfterFirstDelay, tnt.SpeedDelay);
}

}
