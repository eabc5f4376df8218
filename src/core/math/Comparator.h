#pragma once

#include <cstdint>
#include <vector>

namespace game {

enum class CompareOperator { Equal, Greater, Less, GreaterOrEqual, LessOrEqual, AlwaysTrue };

/// A test of a given number against a stored one. In content: ">= 20", "< 0.5", a bare number for equality, or "any".
/// T is int, std::int64_t or float.
template <class T>
struct Comparator {
    using CompareOperator = game::CompareOperator;

    CompareOperator compareOperator = CompareOperator::Equal;
    T value{};

    /// Other stands on the left: Greater asks whether other > value. Throws for an unknown operator.
    bool IsMet(T other) const;
    bool IsAlwaysTrue() const { return compareOperator == CompareOperator::AlwaysTrue; }
};

using ComparatorInt = Comparator<int>;
using ComparatorLong = Comparator<std::int64_t>;
using ComparatorFloat = Comparator<float>;

enum class ComparatorLogic { All, Any };

/// Several comparators of which all, or any, must hold. In content a list stands for all of them: ["> 1", "< 5"].
template <class T>
struct MultipleComparator {
    using Logic = game::ComparatorLogic;

    Logic ComparatorLogic = Logic::All;
    std::vector<Comparator<T>> Comparators;

    /// Never met without comparators.
    bool IsMet(T other) const;
};

using MultipleComparatorInt = MultipleComparator<int>;
using MultipleComparatorLong = MultipleComparator<std::int64_t>;
using MultipleComparatorFloat = MultipleComparator<float>;

}
