#pragma once

#include "modes/mining/dig/AbstractMiningTool.h"
#include "modes/mining/dig/DynamiteCrossAffectedCells.h"

namespace game {

/// A charge the player sets on an open cell: it blasts the dynamite cross around it.
class TntTool final : public AbstractMiningTool {
public:
    TntTool(MiningField& field, IEffectsPlayer& effectsPlayer, const MiningHelper& helper);

protected:
    bool CanApplyInternal(std::int32_t x, std::int32_t y, NotAbleToApplyReason& reason) const override;
    ToolAffectedCells GetAffectedCellsInternal(std::int32_t x, std::int32_t y) const override;
    void ApplyInternal(std::int32_t x, std::int32_t y) override;

private:
    DynamiteCrossAffectedCells _affectedCells;
};

}
