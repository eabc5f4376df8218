#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace game {

/// A first-in-first-out queue that, unlike a deque, allocates only when it outgrows its capacity.
template <class T>
class RingQueue {
public:
    std::size_t Count() const { return _count; }
    bool IsEmpty() const { return _count == 0; }
    /// 0 is the oldest.
    const T& operator[](std::size_t index) const { return _slots[(_first + index) % _slots.size()]; }

    void Reserve(std::size_t capacity) {
        if (capacity > _slots.size()) {
            std::rotate(_slots.begin(), _slots.begin() + _first, _slots.end());
            _first = 0;
            _slots.resize(std::max(capacity, 2 * _slots.size()));
        }
    }

    void Enqueue(T item) {
        Reserve(_count + 1);
        _slots[(_first + _count) % _slots.size()] = std::move(item);
        ++_count;
    }

    /// Gives the zero value when the queue is empty.
    T Dequeue() {
        if (IsEmpty()) {
            return {};
        }
        T item = std::exchange(_slots[_first], T{});
        _first = (_first + 1) % _slots.size();
        --_count;
        return item;
    }

private:
    std::vector<T> _slots;
    std::size_t _first = 0;
    std::size_t _count = 0;
};

}
