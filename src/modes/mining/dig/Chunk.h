#pragma once

#include "modes/mining/dig/MiningCell.h"

#include <vector>

namespace game {

/// Six rows of the dig-down field, row 0 at the top, each row from column 0.
struct Chunk {
    std::vector<std::vector<Ref<MiningCell>>> Cells;

    /// A chunk of copies of these cells, without their subscribers.
    Chunk Copy() const;
};

}
