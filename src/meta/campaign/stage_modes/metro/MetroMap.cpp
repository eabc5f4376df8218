/*
 * Finds a node by comparing columns along its row, since a column is a signed offset and cannot
 * serve as an index.
 */
#include "meta/campaign/stage_modes/metro/MetroMap.h"

namespace game {

const MetroMapNode* MetroMap::GetNode(int row, int column) const {
    if (row < 0 || row >= static_cast<int>(Rows.size())) {
        return nullptr;
    }
    for (const MetroMapNode& node : Rows[row]) {
        if (node.Column == column) {
            return &node;
        }
    }
    return nullptr;
}

MetroMapNode* MetroMap::GetNode(int row, int column) {
    // The search stays in the const overload; the cast is allowed because this map is not const.
    return const_cast<MetroMapNode*>(static_cast<const MetroMap&>(*this).GetNode(row, column));
}

}
