#pragma once

#include "modes/mining/dig/ToolAffectedCells.h"

#include <cstdint>

namespace game {

class MiningField;

/// The blast of TNT and of a dynamite box: a cross with arms of two cells that stop before the first cell a blast
/// cannot reach, and the four diagonal cells that touch an arm.
class DynamiteCrossAffectedCells {
public:
    static constexpr std::int32_t Radius = 2;

    explicit DynamiteCrossAffectedCells(const MiningField& field) : _field(field) {}

    /// At most 13 cells: the origin, the left, right, upper and lower arms, then the diagonals.
    ToolAffectedCells GetAffectedCells(std::int32_t x, std::int32_t y) const;

private:
    const MiningField& _field;

    void AddArm(ToolAffectedCells& cells, std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) const;
    void AddDiagonal(ToolAffectedCells& cells, std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) const;
};

}
