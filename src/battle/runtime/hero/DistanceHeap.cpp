/*
 * Keeps a binary min-heap in one vector, where the children of slot i are at 2i + 1 and 2i + 2.
 * Push lifts an entry and Pop sinks one until no parent is farther than its children.
 */
#include "battle/runtime/hero/DistanceHeap.h"

#include <algorithm>

namespace game {

namespace {

constexpr int SmallestCapacity = 16;

}

DistanceHeap::DistanceHeap(int capacity) {
    _entries.reserve(std::max(capacity, SmallestCapacity));
}

void DistanceHeap::Push(float distance, Vector2Int tile) {
    _entries.push_back({distance, tile});
    for (int index = Count() - 1; index > 0;) {
        const int parent = (index - 1) / 2;
        if (_entries[parent].Distance <= distance) {
            break;
        }
        std::swap(_entries[parent], _entries[index]);
        index = parent;
    }
}

DistanceHeap::Entry DistanceHeap::Pop() {
    // The checked at() throws on an empty heap before back() and pop_back() could be undefined.
    const Entry nearest = _entries.at(0);
    _entries.front() = _entries.back();
    _entries.pop_back();
    for (int index = 0; 2 * index + 1 < Count();) {
        int child = 2 * index + 1;
        // Equal children leave the left one chosen.
        if (child + 1 < Count() && _entries[child + 1].Distance < _entries[child].Distance) {
            ++child;
        }
        if (_entries[child].Distance >= _entries[index].Distance) {
            break;
        }
        std::swap(_entries[child], _entries[index]);
        index = child;
    }
    return nearest;
}

}
