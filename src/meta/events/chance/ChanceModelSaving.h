#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace game {

/// How the models of the games of chance keep their sets and dictionaries in the saved profile, which holds only lists:
/// a set as one list, a dictionary as a list of keys and a list of values. The models call these from BeforeWrite and
/// AfterRead.
class ChanceModelSaving final {
public:
    static void WriteSet(const std::set<std::int32_t>& set, std::vector<std::int32_t>& list);
    static void ReadSet(const std::vector<std::int32_t>& list, std::set<std::int32_t>& set);
    static void WriteDictionary(const std::map<std::int32_t, std::int32_t>& dictionary, std::vector<std::int32_t>& keys,
                                std::vector<std::int32_t>& values);
    /// Pairs the lists index by index; a key without a value is dropped.
    static void ReadDictionary(const std::vector<std::int32_t>& keys, const std::vector<std::int32_t>& values,
                               std::map<std::int32_t, std::int32_t>& dictionary);
};

}
