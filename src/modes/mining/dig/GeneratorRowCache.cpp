/*
 * Sorts cells into candidate lists as they are added and takes them out again when they are
 * picked. A picked cell stays in the row itself.
 */
#include "modes/mining/dig/GeneratorRowCache.h"

#include "core/random/IRandom.h"

#include <algorithm>

namespace game {

void GeneratorRowCache::Add(Ref<MiningCell> cell) {
    AddCellToLists(cell);
    _cells.push_back(std::move(cell));
}

void GeneratorRowCache::AddCellToLists(const Ref<MiningCell>& cell) {
    // Checked only on adding: an item set on the cell later does not take it off the lists.
    if (cell->Item()) {
        return;
    }
    if (cell->Type() == MiningCellType::Sand) {
        _emptyDynamiteCells.push_back(cell);
        _emptyRewardCells.push_back(cell);
    } else if (cell->Type() == MiningCellType::Stone) {
        _emptyRewardCells.push_back(cell);
    }
}

void GeneratorRowCache::RemoveCellFromLists(const Ref<MiningCell>& cell) {
    // Sand stands in both lists, so a pick from one must clear the other, or the cell could be
    // given out twice.
    std::erase(_emptyDynamiteCells, cell);
    std::erase(_emptyRewardCells, cell);
}

Ref<MiningCell> GeneratorRowCache::PickFrom(std::vector<Ref<MiningCell>>& list, IRandom& random) {
    if (list.empty()) {
        return nullptr;
    }
    const int index = random.NextInt(static_cast<int>(list.size()));
    // Copies the Ref before the removal, which erases the element from this very list.
    Ref<MiningCell> cell = list[static_cast<std::size_t>(index)];
    RemoveCellFromLists(cell);
    return cell;
}

Ref<MiningCell> GeneratorRowCache::GetRandomDynamiteCell(IRandom& random) {
    return PickFrom(_emptyDynamiteCells, random);
}

Ref<MiningCell> GeneratorRowCache::GetRandomRewardCell(IRandom& random) {
    return PickFrom(_emptyRewardCells, random);
}

}
