/*
 * Predicts what destroying cells would lead to, reading the field without changing it. From the
 * start cells it derives the destroyed cells, from those the unlocked ones, then the new target
 * level and last the rewards left behind, so the four steps must run in this order. Results for
 * single cells are cached, and nothing here drops an entry, so one object fits one state of the
 * field.
 */
#include "modes/mining/dig/DestroyingConsequences.h"

#include "modes/mining/dig/AbstractMiningTool.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/MiningHelper.h"

#include <algorithm>
#include <deque>

namespace game {

MiningField::DestroyingConsequences::DestroyingConsequences(MiningField& field, std::int32_t highestRewardsRow)
    : _field(field), _highestRewardsRow(highestRewardsRow) {}

std::int32_t MiningField::DestroyingConsequences::TopRow() const {
    return _field.Helper().LevelToFirstCellPosition(_field.TargetLevel());
}

const MiningField::DestroyingCellConsequences&
MiningField::DestroyingConsequences::GetDestroyConsequences(std::int32_t x, std::int32_t y) {
    return GetDestroyConsequences(Vector2Int{x, y});
}

const MiningField::DestroyingCellConsequences&
MiningField::DestroyingConsequences::GetDestroyConsequences(Vector2Int position) {
    const auto cached = _cells.find(position);
    if (cached != _cells.end()) {
        return cached->second;
    }
    // Only single positions are cached; a direct call to GetDestroyConsequencesForMultiple
    // computes its estimate anew.
    return _cells.emplace(position, GetDestroyConsequencesForMultiple({position})).first->second;
}

MiningField::DestroyingCellConsequences
MiningField::DestroyingConsequences::GetDestroyConsequencesForMultiple(const std::vector<Vector2Int>& starts) {
    DestroyingCellConsequences estimate;
    for (const Vector2Int start : starts) {
        CalcDestroyedCells(start, estimate);
    }
    CalcUnlockedCells(estimate);
    CalcNewTargetLevel(estimate);
    CalcLostRewards(estimate);
    return estimate;
}

void MiningField::DestroyingConsequences::CalcDestroyedCells(Vector2Int start, DestroyingCellConsequences& estimate) {
    const std::int32_t top = TopRow();
    const MiningItemConfig* dynamiteBox = _field.Helper().Config().Tools.DynamiteBox.Item.Get();
    std::deque<Vector2Int> queue{start};
    std::set<Vector2Int> visited;
    while (!queue.empty()) {
        const Vector2Int position = queue.front();
        queue.pop_front();
        // Two dynamite boxes within each other's blast would otherwise queue each other forever.
        if (!visited.insert(position).second) {
            continue;
        }
        // Existence is tested before GetCell is called. Blasts may also reach above the top row of
        // the target level, and such cells are left out.
        if (!_field.IsCellExists(position.X, position.Y) || position.Y < top) {
            continue;
        }
        const MiningCell& cell = _field.GetCell(position.X, position.Y);
        if (cell.Type() == MiningCellType::Indestructible) {
            continue;
        }
        estimate.DestroyedCells.insert(position);
        if (_field.IsDestroyingCellProduceReward(position.X, position.Y)) {
            estimate.CollectedRewards.insert(position);
        }
        // A box that is destroyed adds its blast to the queue, so chains of boxes are followed.
        // Each cell hit passes the same checks as the start cell.
        if (dynamiteBox && cell.Item().Get() == dynamiteBox && _field.DynamiteBoxTool()) {
            const ToolAffectedCells blast = _field.DynamiteBoxTool()->GetAffectedCells(position.X, position.Y);
            for (const ToolAffectedCellInfo& hit : blast.Cells()) {
                queue.push_back(hit.Position);
            }
        }
    }
}

void MiningField::DestroyingConsequences::CalcUnlockedCells(DestroyingCellConsequences& estimate) {
    const std::int32_t top = TopRow();
    std::deque<Vector2Int> queue;
    // The field still shows the destroyed cells with their old types, so they are put in the queue
    // here; the test for empty cells below would not let them spread.
    for (const Vector2Int destroyed : estimate.DestroyedCells) {
        estimate.UnlockedCells.insert(destroyed);
        queue.push_back(destroyed);
    }
    std::set<Vector2Int> visited;
    while (!queue.empty()) {
        const Vector2Int position = queue.front();
        queue.pop_front();
        if (!visited.insert(position).second) {
            continue;
        }
        for (const Vector2Int neighbour : GetNeighbourPositions(position.X, position.Y)) {
            if (neighbour.Y < top || !_field.IsCellExists(neighbour.X, neighbour.Y)) {
                continue;
            }
            // Each neighbour is unlocked whatever its type, but only an empty one passes the
            // opening on. A stone beside the dug cell is unlocked and stops the spread, while an
            // empty cell there also unlocks its own neighbours.
            estimate.UnlockedCells.insert(neighbour);
            if (_field.GetCell(neighbour.X, neighbour.Y).Type() == MiningCellType::Empty) {
                queue.push_back(neighbour);
            }
        }
    }
}

void MiningField::DestroyingConsequences::CalcNewTargetLevel(DestroyingCellConsequences& estimate) const {
    for (const Vector2Int unlocked : estimate.UnlockedCells) {
        // Rows grow downward, so the largest row is the deepest cell reached. The value the
        // estimate starts with acts as a lower limit.
        estimate.NewTargetLevel = std::max(estimate.NewTargetLevel, unlocked.Y);
    }
}

void MiningField::DestroyingConsequences::CalcLostRewards(DestroyingCellConsequences& estimate) {
    const std::int32_t width = _field.Helper().Config().Field.Width;
    // Starts just above the first row of the new level and goes up to _highestRewardsRow. If that
    // first row is 12 and the limit is 8, rows 11 to 8 are searched; if the limit lies lower than
    // the start, nothing is lost.
    const std::int32_t firstRow = _field.Helper().LevelToFirstCellPosition(estimate.NewTargetLevel) - 1;
    for (std::int32_t row = firstRow; row >= _highestRewardsRow; --row) {
        for (std::int32_t column = 0; column < width; ++column) {
            const Vector2Int position{column, row};
            // Rewards this destruction collects itself do not count as lost.
            if (estimate.CollectedRewards.contains(position)) {
                continue;
            }
            if (_field.IsDestroyingCellProduceReward(column, row)) {
                estimate.LostRewards.insert(position);
            }
        }
    }
}

}
