/*
 * Tracks which columns of a row can be reached from the row above, and opens a bedrock cell where
 * a row would close the way down. Follow takes a row as it is, while Keep may change it first.
 * Only the latest row is remembered, so rows must be passed from top to bottom without gaps for
 * the knowledge to carry over.
 */
#include "modes/mining/dig/WayDown.h"

#include "modes/mining/dig/CellsFactory.h"

#include <algorithm>

namespace game {

WayDown::WayDown(const CellsFactory& cellsFactory) : _cellsFactory(cellsFactory) {}

void WayDown::Follow(std::int32_t y, const std::vector<Ref<MiningCell>>& row) {
    // ReachedAbove reads the remembered row, so this must run before _row moves on to y.
    _reached = Reach(ReachedAbove(y, row.size()), row);
    _row = y;
}

void WayDown::Keep(std::int32_t y, std::vector<Ref<MiningCell>>& row) {
    const std::vector<bool> above = ReachedAbove(y, row.size());
    if (!Any(Reach(above, row))) {
        if (const std::optional<std::size_t> column = ChooseBedrockToOpen(above, row)) {
            row[*column] = _cellsFactory.CreateSand();
        }
    }
    // Reach is computed again here, so an opened cell also counts for its passable neighbours.
    Follow(y, row);
}

std::optional<std::vector<bool>> WayDown::ReachedColumns(std::int32_t y) const {
    if (_row != y) {
        return std::nullopt;
    }
    return _reached;
}

std::vector<bool> WayDown::ReachedAbove(std::int32_t y, std::size_t width) const {
    // After a gap, a change of width or a fully blocked row, nothing useful is known, and every
    // column counts as reached.
    if (_row == y - 1 && _reached.size() == width && Any(_reached)) {
        return _reached;
    }
    return std::vector<bool>(width, true);
}

std::vector<bool> WayDown::Reach(const std::vector<bool>& above, const std::vector<Ref<MiningCell>>& row) {
    // Say only column 2 is open from above and column 0 of four is bedrock: the first loop marks
    // 2, the rightward sweep 3 and the leftward sweep 1, while 0 stays unreached.
    std::vector<bool> reached(row.size(), false);
    for (std::size_t column = 0; column < row.size(); ++column) {
        reached[column] = above[column] && IsPassable(*row[column]);
    }
    // Sideways through the row, both ways, from every column entered from above.
    for (std::size_t column = 1; column < row.size(); ++column) {
        if (reached[column - 1] && IsPassable(*row[column])) {
            reached[column] = true;
        }
    }
    for (std::size_t column = row.size() - 1; column-- > 0;) {
        if (reached[column + 1] && IsPassable(*row[column])) {
            reached[column] = true;
        }
    }
    return reached;
}

bool WayDown::IsPassable(const MiningCell& cell) {
    return cell.Type() != MiningCellType::Indestructible;
}

bool WayDown::Any(const std::vector<bool>& columns) {
    return std::ranges::find(columns, true) != columns.end();
}

std::optional<std::size_t> WayDown::ChooseBedrockToOpen(const std::vector<bool>& above,
                                                        const std::vector<Ref<MiningCell>>& row) {
    std::vector<std::size_t> candidates;
    for (std::size_t column = 0; column < row.size(); ++column) {
        // Only bedrock right under a reached column qualifies; opening any other would not join
        // the way from above.
        if (above[column] && !IsPassable(*row[column])) {
            candidates.push_back(column);
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    // Takes the middle candidate: of columns 1, 4 and 6 it is 4, and of two it is the right one.
    return candidates[candidates.size() / 2];
}

}
