/*
 * Holds the checks and the blast timing that concrete tools share. Apply and GetAffectedCells both
 * go through CanApply, which tests the column and then asks the tool's CanApplyInternal, so the
 * Internal methods run only for an accepted cell. Work reaches the field as delayed damage.
 */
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
    // Cleared beforehand, so an accepting tool need not write it.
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

bool AbstractMiningTool::CanHitCell(std::int32_t x, std::int32_t y, NotAbleToApplyReason& reason) const {
    const MiningCell& cell = _field.GetCell(x, y);
    // The lock is tested first: a locked, indestructible cell reports CellIsLocked.
    if (!cell.IsUnlocked()) {
        reason = NotAbleToApplyReason::CellIsLocked;
        return false;
    }
    if (cell.Type() == MiningCellType::Indestructible) {
        reason = NotAbleToApplyReason::CellIsIndestructible;
        return false;
    }
    return true;
}

void AbstractMiningTool::EnqueueBlast(const ToolAffectedCells& cells, float destroyFirstDelay, float afterFirstDelay,
                                      float speedDelay) {
    constexpr std::int32_t DestroyingDamage = 1000;
    const std::vector<ToolAffectedCellInfo>& list = cells.Cells();
    for (std::size_t index = 0; index < list.size(); ++index) {
        const ToolAffectedCellInfo& cell = list[index];
        float delay = destroyFirstDelay + speedDelay * cell.Distance;
        // First means first in the list, whatever its distance. With delays 0.5, 0.2 and 0.1, a
        // leading cell at distance 0 is hit at 0.5 and a later one at distance 2 at 0.5 + 0.2 +
        // 0.2 = 0.9.
        if (index > 0) {
            delay += afterFirstDelay;
        }
        _field.EnqueueDamageCell(delay, cell.Position.X, cell.Position.Y, DestroyingDamage);
    }
    _field.ProcessActions();
}

void AbstractMiningTool::Apply(std::int32_t x, std::int32_t y) {
    NotAbleToApplyReason reason = NotAbleToApplyReason::None;
    if (CanApply(x, y, reason)) {
        ApplyInternal(x, y);
    }
}

}
