/*
 * Stores a grid in one vector, column after column. Both access operators go through IndexOf,
 * which checks the bounds and works out the offset, while iteration runs over the vector directly.
 */
#pragma once

#include <stdexcept>
#include <vector>

namespace game {

/// A fixed-size grid addressed by (x, y). An index outside it throws.
template <class T>
class Array2D {
public:
    Array2D() = default;
    Array2D(int width, int height, const T& fill = T{}) : _width(width), _height(height) {
        // Tested before the cast below, which would turn a negative width into a huge size.
        if (width < 0 || height < 0) {
            throw std::out_of_range("A grid cannot have a negative size");
        }
        // The cast comes before the product, so that it is not computed, and cannot overflow, as
        // an int.
        _cells.assign(static_cast<std::size_t>(width) * height, fill);
    }

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    // Passes on the vector's own return type, so a grid of bool gives its proxy and other types a
    // reference.
    decltype(auto) operator()(int x, int y) { return _cells[IndexOf(x, y)]; }
    decltype(auto) operator()(int x, int y) const { return _cells[IndexOf(x, y)]; }

    /// Walks column by column: y changes fastest.
    auto begin() { return _cells.begin(); }
    auto end() { return _cells.end(); }
    auto begin() const { return _cells.begin(); }
    auto end() const { return _cells.end(); }

private:
    std::size_t IndexOf(int x, int y) const {
        // Testing the offset alone would not do: with height 3, (0, 4) would give 4, which is the
        // cell (1, 1).
        if (!Contains(x, y)) {
            throw std::out_of_range("The cell lies outside the grid");
        }
        return static_cast<std::size_t>(x) * _height + y;
    }

    int _width = 0;
    int _height = 0;
    std::vector<T> _cells;
};

}
