#pragma once

#include "engine/reflect/TypeInfo.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace game {

/// One column of whole numbers copied from a spreadsheet. Data may write it as the bare list of its cells.
class ColumnInt final {
public:
    std::vector<int32_t> Cells;

    ColumnInt() = default;
    ColumnInt(std::initializer_list<int32_t> cells);
};

/// One column of numbers copied from a spreadsheet, written in data as ColumnInt is.
class ColumnFloat final {
public:
    std::vector<float> Cells;

    ColumnFloat() = default;
    ColumnFloat(std::initializer_list<float> cells);
};

/// A table of whole numbers copied from a spreadsheet, kept as columns. A column index past the last column reads the
/// last one; a table without columns reads as one empty column.
class GridInt final {
public:
    std::vector<ColumnInt> Columns;

    const std::vector<int32_t>& Column(int index) const;
    int ColumnsCount() const { return static_cast<int>(Columns.size()); }
};

/// A table of numbers copied from a spreadsheet, kept as columns, read as GridInt reads.
class GridFloat final {
public:
    std::vector<ColumnFloat> Columns;

    const std::vector<float>& Column(int index) const;
    int ColumnsCount() const { return static_cast<int>(Columns.size()); }
};

}
