/*
 * Describes the column and grid types for reflection and gives both grids one clamped column
 * lookup that returns references, not copies.
 */
#include "core/services/SpreadsheetGrids.h"

#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

DESCRIBE(ColumnInt) {
    FIELD(Cells);
    type.Shorthand("Cells");
}

DESCRIBE(ColumnFloat) {
    FIELD(Cells);
    type.Shorthand("Cells");
}

DESCRIBE(GridInt) {
    FIELD(Columns);
}

DESCRIBE(GridFloat) {
    FIELD(Columns);
}

namespace {

template <class T, class Column>
const std::vector<T>& ClampedColumn(const std::vector<Column>& columns, int index) {
    // Outlives the call, so a reference to it may be returned for a grid without columns.
    static const std::vector<T> empty;
    if (columns.empty()) {
        return empty;
    }
    // With 3 columns, index 7 reads column 2 and -1 reads column 0.
    const int last = static_cast<int>(columns.size()) - 1;
    return columns[static_cast<size_t>(std::clamp(index, 0, last))].Cells;
}

}

ColumnInt::ColumnInt(std::initializer_list<int32_t> cells) : Cells(cells) {}

ColumnFloat::ColumnFloat(std::initializer_list<float> cells) : Cells(cells) {}

const std::vector<int32_t>& GridInt::Column(int index) const {
    return ClampedColumn<int32_t>(Columns, index);
}

const std::vector<float>& GridFloat::Column(int index) const {
    return ClampedColumn<float>(Columns, index);
}

}
