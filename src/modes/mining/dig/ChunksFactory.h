#pragma once

#include "modes/mining/dig/CellsFactory.h"
#include "modes/mining/dig/Chunk.h"

namespace game {

class MiningHelper;
struct MiningChunkData;

/// Makes the chunks of the dig-down field.
class ChunksFactory {
public:
    ChunksFactory(const CellsFactory& cells, const MiningHelper& helper);

    /// A chunk without rows, for the generator to fill.
    Chunk CreateEmpty() const;
    /// Six rows of empty locked cells.
    Chunk CreateWithEmptyCells() const;
    /// A saved chunk. Too few saved cells are logged, and the chunk keeps the rows built so far.
    Chunk CreateFrom(const MiningChunkData& data) const;

private:
    const CellsFactory& _cells;
    const MiningHelper& _helper;
};

}
