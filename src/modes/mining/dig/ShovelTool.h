#pragma once

#include "modes/mining/dig/AbstractMiningTool.h"

namespace game {

/// Digs one locked-free cell by one point of damage: sand goes in one stroke, stone needs two.
class ShovelTool final : public AbstractMiningTool {
public:
    using AbstractMiningTool::AbstractMiningTool;

protected:
    bool CanApplyInternal(std::int32_t x, std::int32_t y, NotAbleToApplyReason& reason) const override;
    ToolAffectedCells GetAffectedCellsInternal(std::int32_t x, std::int32_t y) const override;
    void ApplyInternal(std::int32_t x, std::int32_t y) override;
};

}
