/*
 * Converts the models' sets and maps to flat lists and back. Each call replaces its target
 * completely, so entries from an earlier write or read do not linger.
 */
#include "meta/events/chance/ChanceModelSaving.h"

#include <algorithm>

namespace game {

void ChanceModelSaving::WriteSet(const std::set<std::int32_t>& set, std::vector<std::int32_t>& list) {
    // The list comes out ascending and without duplicates, as a std::set iterates.
    list.assign(set.begin(), set.end());
}

void ChanceModelSaving::ReadSet(const std::vector<std::int32_t>& list, std::set<std::int32_t>& set) {
    set.clear();
    set.insert(list.begin(), list.end());
}

void ChanceModelSaving::WriteDictionary(const std::map<std::int32_t, std::int32_t>& dictionary,
                                        std::vector<std::int32_t>& keys, std::vector<std::int32_t>& values) {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : dictionary) {
        keys.push_back(key);
        values.push_back(value);
    }
}

void ChanceModelSaving::ReadDictionary(const std::vector<std::int32_t>& keys, const std::vector<std::int32_t>& values,
                                       std::map<std::int32_t, std::int32_t>& dictionary) {
    dictionary.clear();
    // Stops at the shorter list: three keys with two values give two entries.
    const std::size_t count = std::min(keys.size(), values.size());
    for (std::size_t index = 0; index < count; ++index) {
        // A key that occurs twice keeps its last value.
        dictionary[keys[index]] = values[index];
    }
}

}
