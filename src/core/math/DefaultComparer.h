#pragma once

#include <type_traits>

namespace game {

/// The natural order as a comparer: negative, zero or positive. NaN is below every number and equal to itself.
struct DefaultComparer {
    template <class T>
    int operator()(const T& x, const T& y) const {
        if constexpr (std::is_floating_point_v<T>) {
            if (x != x || y != y) {
                return (x == x) - (y == y);
            }
        }
        return (y < x) - (x < y);
    }
};

}
