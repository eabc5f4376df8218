#pragma once

#include "modes/mining/dig/MiningCell.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace game {

class CellsFactory;

/// Keeps the generated field open downward: remembers which columns of the last row it followed are reached from the
/// surface by moving down and sideways through cells that a tool can dig, and turns one bedrock cell of a new row into
/// sand when the row would otherwise wall every one of them in. Bedrock joined corner to corner across the whole width
/// would cut the mine in two, and no tool breaks bedrock.
class WayDown {
public:
    explicit WayDown(const CellsFactory& cellsFactory);

    /// Follows a row that stands as it is (a saved one): its reached columns become the way down.
    void Follow(std::int32_t y, const std::vector<Ref<MiningCell>>& row);
    /// Opens the new row y where it would close the way down, then follows it.
    void Keep(std::int32_t y, std::vector<Ref<MiningCell>>& row);

    /// The columns of row y reached from above, when row y is the last row followed.
    std::optional<std::vector<bool>> ReachedColumns(std::int32_t y) const;

private:
    const CellsFactory& _cellsFactory;
    std::optional<std::int32_t> _row;
    std::vector<bool> _reached;

    /// The columns reached from above in row y; a row whose upper neighbour was not followed counts as reached.
    std::vector<bool> ReachedAbove(std::int32_t y, std::size_t width) const;
    static std::vector<bool> Reach(const std::vector<bool>& above, const std::vector<Ref<MiningCell>>& row);
    static bool IsPassable(const MiningCell& cell);
    static bool Any(const std::vector<bool>& columns);
    /// The bedrock cell under a reached column to open: the middle one of them, so that no side is favoured.
    static std::optional<std::size_t> ChooseBedrockToOpen(const std::vector<bool>& above,
                                                          const std::vector<Ref<MiningCell>>& row);
};

}
