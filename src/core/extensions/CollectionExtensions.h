#pragma once

#include "core/containers/Array2D.h"
#include "core/extensions/DebugText.h"
#include "core/math/DefaultComparer.h"
#include "core/random/IRandom.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// Guarded reads, random picks and small algorithms over collections. "The default" is the element type's zero value.
namespace game::CollectionExtensions {

template <class Collection>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<const Collection&>()))>;

template <class Map>
using KeyOf = std::remove_const_t<typename ElementOf<Map>::first_type>;

template <class Map>
using ValueOf = typename ElementOf<Map>::second_type;

/// The unseeded source that the operations without a source draw from.
IRandom& Random();

/// The size as the signed number that the game's indices are compared with.
template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List>
bool DoesIndexExist(const List& list, int index) {
    return index >= 0 && index < Count(list);
}

template <class T>
bool DoesIndexExist(const Array2D<T>& array, int x, int y) {
    return array.Contains(x, y);
}

template <class List>
bool IsEmpty(const List& list) {
    return Count(list) == 0;
}

template <class List>
bool IsNotEmpty(const List& list) {
    return Count(list) > 0;
}

template <class List, class T>
bool Contains(const List& list, const T& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

template <class List>
ElementOf<List> GetSafe(const List& list, int x, const ElementOf<List>& defaultValue = {}) {
    return DoesIndexExist(list, x) ? list[x] : defaultValue;
}

/// Reads the nearest existing index; the default for an empty list.
template <class List>
ElementOf<List> GetClamp(const List& list, int x) {
    return IsEmpty(list) ? ElementOf<List>{} : list[std::clamp(x, 0, Count(list) - 1)];
}

/// Wraps the index around, so that -1 is the last element; the default for an empty list.
template <class List>
ElementOf<List> GetByMod(const List& list, int x) {
    const int count = Count(list);
    if (count == 0) {
        return {};
    }
    return list[(x < 0 ? count + x % count : x) % count];
}

/// An empty collection gives the default without a draw. Without a source, the shared one serves.
template <class Collection>
ElementOf<Collection> GetRandom(const Collection& collection, Handle<IRandom> random = {}) {
    if constexpr (requires { std::size(collection); }) {
        if (IsEmpty(collection)) {
            return {};
        }
        return *std::next(std::begin(collection), (random ? *random : Random()).NextInt(0, Count(collection)));
    } else {
        std::vector<ElementOf<Collection>> copy;
        for (const auto& element : collection) {
            copy.push_back(element);
        }
        return GetRandom(copy, random);
    }
}

/// Draws x, then y. Throws for an empty grid.
template <class T>
T GetRandom(const Array2D<T>& array, Handle<IRandom> random = Random()) {
    const int x = random->NextInt(0, array.Width());
    const int y = random->NextInt(0, array.Height());
    return array(x, y);
}

/// Fisher-Yates from the end. Seeded content depends on this order of draws.
template <class List>
void Shuffle(List& list, Handle<IRandom> random = Random()) {
    for (int n = Count(list); n > 1; --n) {
        const int k = random->NextInt(0, n);
        std::iter_swap(std::begin(list) + k, std::begin(list) + (n - 1));
    }
}

/// Up to count elements starting at from. Throws when either is negative.
template <class List>
std::vector<ElementOf<List>> Slice(const List& list, int from, int count) {
    if (from < 0 || count < 0) {
        throw std::out_of_range("A slice cannot have a negative start or length");
    }
    if (from >= Count(list)) {
        return {};
    }
    const auto first = std::begin(list) + from;
    return std::vector<ElementOf<List>>(first, first + std::min(Count(list) - from, count));
}

/// The first count elements of a fully shuffled copy.
template <class List>
std::vector<ElementOf<List>> GetRandomList(const List& list, int count, Handle<IRandom> random = Random()) {
    std::vector<ElementOf<List>> copy(std::begin(list), std::end(list));
    Shuffle(copy, random);
    return Slice(copy, 0, count);
}

template <class List>
void AddIfNew(List& collection, const ElementOf<List>& value) {
    if (!Contains(collection, value)) {
        collection.push_back(value);
    }
}

/// Unlike std::erase, leaves later copies of the value in the list.
template <class List, class T>
void RemoveFirst(List& list, const T& value) {
    if (const auto found = std::find(list.begin(), list.end(), value); found != list.end()) {
        list.erase(found);
    }
}

template <class List>
bool AddIfNotNull(List& collection, const ElementOf<List>& value) {
    if (!value) {
        return false;
    }
    collection.push_back(value);
    return true;
}

/// The key's value in a standard map or an OrderedMap, or null.
template <class Map>
auto* FindValue(Map& dict, const KeyOf<Map>& key) {
    if constexpr (requires { dict.Find(key); }) {
        return dict.Find(key);
    } else {
        const auto found = dict.find(key);
        return found == dict.end() ? nullptr : &found->second;
    }
}

/// Adds to a set, or to a map. In a map a key that is already there throws, and the entries before it stay added.
template <class Target, class Range>
void AddRange(Target& target, const Range& range) {
    if constexpr (requires { target[std::begin(range)->first]; }) {
        for (const auto& [key, value] : range) {
            if (FindValue(target, key)) {
                throw std::invalid_argument("The dictionary already holds one of the keys");
            }
            target[key] = value;
        }
    } else {
        for (const auto& item : range) {
            target.insert(item);
        }
    }
}

/// Consecutive chunks, the last one shorter. The sign of the size is ignored; 0 puts everything into one chunk.
template <class List>
std::vector<std::vector<ElementOf<List>>> Chunks(const List& source, int chunkSize) {
    const auto size = static_cast<std::size_t>(std::llabs(chunkSize));
    std::vector<std::vector<ElementOf<List>>> chunks;
    for (const auto& element : source) {
        if (chunks.empty() || chunks.back().size() == size) {
            chunks.emplace_back();
        }
        chunks.back().push_back(element);
    }
    return chunks;
}

/// How many items of with are not in list, repeats counted each time.
template <class List, class Range>
int GetNewElementsCount(const List& list, const Range& with) {
    int count = 0;
    for (const auto& item : with) {
        count += Contains(list, item) ? 0 : 1;
    }
    return count;
}

template <class Map>
ValueOf<Map> GetOrDefault(const Map& dict, const KeyOf<Map>& key, const ValueOf<Map>& defaultValue = {}) {
    const auto* value = FindValue(dict, key);
    return value ? *value : defaultValue;
}

/// The value under the key, stored first when it is missing: the default, or a new object in a map of Refs.
template <class Map>
ValueOf<Map>& TryGetOrCreate(Map& dict, const KeyOf<Map>& key) {
    if (auto* value = FindValue(dict, key)) {
        return *value;
    }
    if constexpr (std::is_base_of_v<RefBase, ValueOf<Map>>) {
        return dict[key] = New<std::remove_pointer_t<decltype(dict[key].Get())>>();
    } else {
        return dict[key];
    }
}

/// "{1=a,2=b}"
template <class Map>
std::string ToDebugString(const Map& dictionary) {
    std::string text;
    for (const auto& [key, value] : dictionary) {
        text += (text.empty() ? "" : ",") + DebugText(key) + "=" + DebugText(value);
    }
    return "{" + text + "}";
}

/// The reverse of another comparer's order.
template <class T>
class ReverseComparer {
public:
    using Comparer = std::function<int(const T&, const T&)>;

    explicit ReverseComparer(Comparer inner = {}) : _inner(inner ? std::move(inner) : DefaultComparer{}) {}

    static const ReverseComparer& Default() {
        static const ReverseComparer defaultComparer;
        return defaultComparer;
    }

    int Compare(const T& x, const T& y) const { return _inner(y, x); }
    int operator()(const T& x, const T& y) const { return Compare(x, y); }

private:
    Comparer _inner;
};

/// The earliest element with the smallest key; the default for an empty sequence.
template <class Range, class Selector, class Comparer = DefaultComparer>
ElementOf<Range> MinBy(const Range& source, Selector selector, Comparer comparer = {}) {
    using Key = std::remove_cvref_t<std::invoke_result_t<Selector, const ElementOf<Range>&>>;
    ElementOf<Range> best{};
    std::optional<Key> bestKey;
    for (const auto& element : source) {
        Key key = std::invoke(selector, element);
        if (!bestKey || comparer(key, *bestKey) < 0) {
            best = element;
            bestKey = std::move(key);
        }
    }
    return best;
}

/// The earliest element with the largest key; the default for an empty sequence.
template <class Range, class Selector, class Comparer = DefaultComparer>
ElementOf<Range> MaxBy(const Range& source, Selector selector, Comparer comparer = {}) {
    return MinBy(source, selector, [&](const auto& key, const auto& best) { return comparer(key, best) > 0 ? -1 : 0; });
}

/// The largest number that compare gives for an item, and never less than defaultValue.
template <class Range, class Selector, class Number>
auto MaxSafe(const Range& collection, Selector compare, Number defaultValue) {
    std::common_type_t<Number, std::invoke_result_t<Selector, const ElementOf<Range>&>> max = defaultValue;
    for (const auto& item : collection) {
        const auto value = std::invoke(compare, item);
        if (value > max) {
            max = value;
        }
    }
    return max;
}

}
