#pragma once

#include "modes/mining/dig/MiningCell.h"

#include <vector>

namespace game {

class IRandom;

/// One row while the generator builds it, with the cells that may still take a dynamite box (sand without item) and
/// those that may still take a reward (sand or stone without item), both in the order the cells were added.
class GeneratorRowCache {
public:
    /// Appends the cell and files it into the candidate lists.
    void Add(Ref<MiningCell> cell);

    bool HasEmptyDynamiteCell() const { return !_emptyDynamiteCells.empty(); }
    bool HasEmptyRewardCell() const { return !_emptyRewardCells.empty(); }
    /// A uniform pick, which is then no candidate for either list; none when the list is empty.
    Ref<MiningCell> GetRandomDynamiteCell(IRandom& random);
    Ref<MiningCell> GetRandomRewardCell(IRandom& random);

    std::vector<Ref<MiningCell>>& Cells() { return _cells; }

private:
    std::vector<Ref<MiningCell>> _cells;
    std::vector<Ref<MiningCell>> _emptyDynamiteCells;
    std::vector<Ref<MiningCell>> _emptyRewardCells;

    void AddCellToLists(const Ref<MiningCell>& cell);
    void RemoveCellFromLists(const Ref<MiningCell>& cell);
    Ref<MiningCell> PickFrom(std::vector<Ref<MiningCell>>& list, IRandom& random);
};

}
