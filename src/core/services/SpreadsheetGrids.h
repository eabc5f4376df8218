#pragma once

#include "engine/reflect/TypeInfo.h"

#include <cstdint>
#include <vector>

namespace game {

/// A table of whole numbers copied from a spreadsheet, kept as columns. A column index past the last column reads the
/// last one; a table without columns reads as one empty column.
class GridInt final {
public:
    std::vector<std::vector<int32_t>> Columns;

    const std::vector<int32_t>& Column(int index) const;
    int ColumnsCount() const { return static_cast<int>(Columns.size()); }
};

/// A table of numbers copied from a spreadsheet, kept as columns, read as GridInt reads.
class GridFloat final {
public:
    std::vector<std::vector<float>> Columns;

    const std::vector<float>& Column(int index) const;
    int ColumnsCount() const { return static_cast<int>(Columns.size()); }
};

}
