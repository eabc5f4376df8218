#pragma once

#include <cstdint>

namespace game {

class MiningCell;
class MiningChunks;

/// Which copy of the cells a field works on.
class AbstractCellsProvider {
public:
    virtual ~AbstractCellsProvider() = default;

    virtual bool IsCellExists(std::int32_t x, std::int32_t y) const = 0;
    /// Expects an existing column; makes the chunk when it is missing.
    virtual MiningCell& GetCell(std::int32_t x, std::int32_t y) = 0;
};

}
