#include "core/services/SpreadsheetGrids.h"

#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

DESCRIBE(GridInt) {
    FIELD(Columns);
}

DESCRIBE(GridFloat) {
    FIELD(Columns);
}

namespace {

template <class T>
const std::vector<T>& ClampedColumn(const std::vector<std::vector<T>>& columns, int index) {
    static const std::vector<T> empty;
    if (columns.empty()) {
        return empty;
    }
    const int last = static_cast<int>(columns.size()) - 1;
    return columns[static_cast<size_t>(std::clamp(index, 0, last))];
}

}

const std::vector<int32_t>& GridInt::Column(int index) const {
    return ClampedColumn(Columns, index);
}

const std::vector<float>& GridFloat::Column(int index) const {
    return ClampedColumn(Columns, index);
}

}
