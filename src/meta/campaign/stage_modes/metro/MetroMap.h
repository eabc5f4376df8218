#pragma once

#include "engine/object/Object.h"

#include <vector>

namespace game {

/// One battle on the metro map: its column, a signed offset from the centre line, its row, and the columns of the
/// next row that it leads to, in ascending order.
struct MetroMapNode {
    int Column = 0;
    int Row = 0;
    std::vector<int> Connections;
};

/// What a map node or line is to the player now.
enum class MetroNodeState { Unavailable = 0, Available = 1, Completed = 2 };

/// The map of a metro run: a column of rows, each row's nodes in ascending column order.
class MetroMap final : public virtual Object {
public:
    std::vector<std::vector<MetroMapNode>> Rows;

    /// The node of the row at the column; none when the row or the node is missing.
    const MetroMapNode* GetNode(int row, int column) const;
    MetroMapNode* GetNode(int row, int column);
};

}
