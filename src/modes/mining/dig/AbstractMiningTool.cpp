#include "modes/mining/dig/AbstractMiningTool.h"

#include "modes/mining/dig/MiningField.h"

namespace game {

AbstractMiningTool::AbstractMiningTool(MiningField& field, IEffectsPlayer& effectsPlayer, const MiningHelper& helper)
    : _field(field), _effectsPlayer(effectsPlayer), _helper(helper) {}

bool AbstractMiningTool::CanApply(std::int32_t x, std::int32_t y, NotAbleToApplyReason& reason) const {
    if (!_field.IsCellExists(x, y)) {
        reason = NotAbleToApplyReason::CellIsNotExists;
        return false;
    }
    reason = NotAbleToApplyReason::None;
    return CanApplyInternal(x, y, reason);
}

ToolAffectedCells AbstractMiningTool::GetAffectedCells(std::int32_t x, std::int32_t y) const {
    NotAbleToApplyReason reason = NotAbleToApplyReason::None;
    if (!CanApply(x, y, reason)) {
        return _emptyAffectedCells;
    }
    return GetAffectedCellsInternal(x, y);
}

void AbstractMiningTool::Apply(std::int32_t x, std::int32_t y) {
    NotAbleToApplyReason reason = NotAbleToApplyReason::None;
    if (CanApply(x, y, reason)) {
        ApplyInternal(x, y);
    }
}

}
