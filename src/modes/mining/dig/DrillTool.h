#pragma once

#include "modes/mining/dig/AbstractMiningTool.h"

namespace game {

/// Bores through a whole row from the cell it is set on, left and right, until an indestructible cell or the edge.
class DrillTool final : public AbstractMiningTool {
public:
    using AbstractMiningTool::AbstractMiningTool;

protected:
    bool CanApplyInternal(std::int32_t x, std::int32_t y, NotAbleToApplyReason& reason) const override;
    /// The origin, then the left part from near to far, then the right part from near to far.
    ToolAffectedCells GetAffectedCellsInternal(std::int32_t x, std::int32_t y) const override;
    void ApplyInternal(std::int32_t x, std::int32_t y) override;
};

}
