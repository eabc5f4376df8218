/*
 * Copies a chunk cell by cell, so its rows hold cells of their own instead of sharing references
 * with the source.
 */
#include "modes/mining/dig/Chunk.h"

namespace game {

Chunk Chunk::Copy() const {
    Chunk copy;
    copy.Cells.reserve(Cells.size());
    for (const std::vector<Ref<MiningCell>>& row : Cells) {
        std::vector<Ref<MiningCell>>& copiedRow = copy.Cells.emplace_back();
        copiedRow.reserve(row.size());
        for (const Ref<MiningCell>& cell : row) {
            copiedRow.push_back(cell->Copy());
        }
    }
    return copy;
}

}
