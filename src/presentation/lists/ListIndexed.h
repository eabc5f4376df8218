#pragma once

#include "core/containers/RingQueue.h"
#include "engine/reflect/TypeInfo.h"

#include <vector>

namespace game {

/// An element that knows its slot in a ListIndexed.
class IListIndexedElement : public virtual Object {
public:
    /// -1 while it is in no list.
    virtual int Index() const = 0;
    virtual void SetIndex(int index) = 0;
};

/// Slots that never move, with adding and removing in constant time, also during a walk: go from 0 to Count and skip
/// the empty ones. T is an IListIndexedElement; the list shares its ownership.
template <class T>
class ListIndexed {
public:
    explicit ListIndexed(int size) : _array(size) {}

    /// Empty for a freed slot. Throws when out of range.
    Ref<T> Item(int index) const { return _array.at(index); }
    /// The slots handed out so far; it never shrinks.
    int Count() const { return _count; }
    int Capacity() const { return static_cast<int>(_array.size()); }

    /// Takes the slot that was freed longest ago, or a new one. An element that is added twice gets two.
    void Add(Ref<T> element) {
        const int slot = TakeSlot();
        element->SetIndex(slot);
        _array[slot] = std::move(element);
    }

    void Remove(Ref<T> element) {
        const int slot = element->Index();
        if (slot >= 0 && slot < _count) {
            _array[slot] = nullptr;
            _freeIndexes.Enqueue(slot);
        }
        element->SetIndex(-1);
    }

    /// Empties the slots without freeing them: Count stays.
    void Clear() {
        for (Ref<T>& element : _array) {
            if (element) {
                element->SetIndex(-1);
            }
            element = nullptr;
        }
    }

private:
    int TakeSlot() {
        if (!_freeIndexes.IsEmpty()) {
            return _freeIndexes.Dequeue();
        }
        if (_count == Capacity()) {
            _array.resize(_count + std::max(2, _count / 5));
        }
        return _count++;
    }

    std::vector<Ref<T>> _array;
    int _count = 0;
    RingQueue<int> _freeIndexes;
};

}
