#pragma once

#include "modes/mining/dig/NotAbleToApplyReason.h"
#include "modes/mining/dig/ToolAffectedCells.h"

#include <cstdint>

namespace game {

class IEffectsPlayer;
class MiningField;
class MiningHelper;

/// A way to change the field: it says whether it may be used at a cell and why not, which cells it would hit, and
/// queues its work into the field when applied. A column outside the field is refused before the tool is asked.
class AbstractMiningTool {
public:
    AbstractMiningTool(MiningField& field, IEffectsPlayer& effectsPlayer, const MiningHelper& helper);
    virtual ~AbstractMiningTool() = default;

    bool CanApply(std::int32_t x, std::int32_t y, NotAbleToApplyReason& reason) const;
    /// The empty set when the tool cannot be applied there.
    ToolAffectedCells GetAffectedCells(std::int32_t x, std::int32_t y) const;
    /// Does nothing when the tool cannot be applied there.
    void Apply(std::int32_t x, std::int32_t y);

    /// What the tool answers where it cannot be applied.
    const ToolAffectedCells& EmptyAffectedCells() const { return _emptyAffectedCells; }

protected:
    MiningField& _field;
    IEffectsPlayer& _effectsPlayer;
    const MiningHelper& _helper;

    virtual bool CanApplyInternal(std::int32_t x, std::int32_t y, NotAbleToApplyReason& reason) const = 0;
    virtual ToolAffectedCells GetAffectedCellsInternal(std::int32_t x, std::int32_t y) const = 0;
    virtual void ApplyInternal(std::int32_t x, std::int32_t y) = 0;

    /// Whether a hit may land on the cell: it must be unlocked and breakable. Says why not in reason.
    bool CanHitCell(std::int32_t x, std::int32_t y, NotAbleToApplyReason& reason) const;

    /// Queues a destroying hit on every cell, in list order: the first after destroyFirstDelay, every other one
    /// afterFirstDelay later, and each speedDelay later per cell of distance from the origin. Then the field runs
    /// what is due.
    void EnqueueBlast(const ToolAffectedCells& cells, float destroyFirstDelay, float afterFirstDelay, float speedDelay);

private:
    ToolAffectedCells _emptyAffectedCells;
};

}
