#pragma once

#include "modes/mining/dig/AbstractMiningTool.h"

namespace game {

/// Picks up the item lying in an open, dug-out cell, for free.
class CollectItemTool final : public AbstractMiningTool {
public:
    using AbstractMiningTool::AbstractMiningTool;

protected:
    bool CanApplyInternal(std::int32_t x, std::int32_t y, NotAbleToApplyReason& reason) const override;
    ToolAffectedCells GetAffectedCellsInternal(std::int32_t x, std::int32_t y) const override;
    void ApplyInternal(std::int32_t x, std::int32_t y) override;
};

}
