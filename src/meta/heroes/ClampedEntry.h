#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace game {

/// The entry at index, clamped into the list; none for an empty list. The catalogue's tables by rarity and rank
/// are all read this way, so that a rank past the last column keeps the last value.
template <class T>
const T* ClampedEntry(const std::vector<T>& list, int32_t index) {
    if (list.empty()) {
        return nullptr;
    }
    const int32_t last = static_cast<int32_t>(list.size()) - 1;
    return &list[static_cast<size_t>(std::clamp(index, 0, last))];
}

}
