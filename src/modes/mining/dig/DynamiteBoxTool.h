#pragma once

#include "modes/mining/dig/AbstractMiningTool.h"
#include "modes/mining/dig/DynamiteCrossAffectedCells.h"

namespace game {

/// The blast the field sets off when a dynamite box is collected: the dynamite cross, timed from that moment.
class DynamiteBoxTool final : public AbstractMiningTool {
public:
    DynamiteBoxTool(MiningField& field, IEffectsPlayer& effectsPlayer, const MiningHelper& helper);

protected:
    bool CanApplyInternal(std::int32_t x, std::int32_t y, NotAbleToApplyReason& reason) const override;
    ToolAffectedCells GetAffectedCellsInternal(std::int32_t x, std::int32_t y) const override;
    void ApplyInternal(std::int32_t x, std::int32_t y) override;

private:
    DynamiteCrossAffectedCells _affectedCells;
};

}
