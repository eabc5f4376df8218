#pragma once

#include <concepts>
#include <limits>

/// Sums that stop at the limits of their type instead of wrapping, for balances and ledgers.
namespace game::SaturatingArithmetic {

template <std::integral T>
T Add(T value, T delta) {
    T sum = 0;
    if (!__builtin_add_overflow(value, delta, &sum)) {
        return sum;
    }
    return delta > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
T Subtract(T value, T delta) {
    T difference = 0;
    if (!__builtin_sub_overflow(value, delta, &difference)) {
        return difference;
    }
    return delta < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}
