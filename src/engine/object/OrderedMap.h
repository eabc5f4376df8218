#pragma once

#include "engine/object/Error.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

/// A small map that keeps insertion order, for wherever order can be seen. A look-up is a linear search: beyond a
/// few dozen keys, use a hash map. Adding or removing an entry invalidates references into it.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    /// The key's value, or null.
    Value* Find(const auto& key) {
        const auto found = Search(key);
        return found == _entries.end() ? nullptr : &found->second;
    }

    const Value* Find(const auto& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    /// The key's value; throws when there is none.
    Value& At(const auto& key) {
        Value* value = Find(key);
        if (!value) {
            Throw("The key is not in the map");
        }
        return *value;
    }

    const Value& At(const auto& key) const { return const_cast<OrderedMap*>(this)->At(key); }

    /// The key's value, added at the end when there is none.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value{}).second;
    }

    bool Remove(const auto& key) {
        const auto found = Search(key);
        if (found == _entries.end()) {
            return false;
        }
        _entries.erase(found);
        return true;
    }

    void clear() { _entries.clear(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    auto Search(const auto& key) {
        return std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) { return entry.first == key; });
    }

    std::vector<Entry> _entries;
};

}
