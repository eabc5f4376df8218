#pragma once

#include <cstdint>
#include <vector>

namespace game {

/// A table of numbers by rows, as the balance sheets give it; lookups read whole columns.
template <class T>
struct Grid {
    std::vector<std::vector<T>> Rows;

    /// The cells of one column, a short row giving 0.
    std::vector<T> Column(size_t index) const {
        std::vector<T> cells;
        cells.reserve(Rows.size());
        for (const std::vector<T>& row : Rows) {
            cells.push_back(index < row.size() ? row[index] : T{});
        }
        return cells;
    }
};

using GridInt = Grid<int32_t>;
using GridFloat = Grid<float>;

}
