/*
 * Moves a market's maps to and from paired key and value lists, the form that reflection sees.
 * StoreMaps has to run before a save and ReadMaps after a load, or changes to the maps are lost.
 */
#include "meta/shop/CommonMarketModel.h"

#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

DESCRIBE(CommonMarketModel) {
    FIELD(ActiveNum);
    FIELD(Rmk);
    FIELD(Rmv);
    FIELD(Sck);
    FIELD(Scv);
    FIELD(Dk);
    FIELD(Dv);
}

namespace {

void Store(const std::map<int32_t, int32_t>& map, std::vector<int32_t>& keys, std::vector<int32_t>& values) {
    // Emptied first, so repeated saves do not pile up entries.
    keys.clear();
    values.clear();
    for (const auto& [key, value] : map) {
        keys.push_back(key);
        values.push_back(value);
    }
}

/// Pairs beyond the shorter list are dropped.
void Read(std::map<int32_t, int32_t>& map, const std::vector<int32_t>& keys, const std::vector<int32_t>& values) {
    map.clear();
    const size_t count = std::min(keys.size(), values.size());
    for (size_t index = 0; index < count; ++index) {
        // A key that appears twice keeps its last value.
        map[keys[index]] = values[index];
    }
}

}

void CommonMarketModel::StoreMaps() {
    Store(RandomProducts, Rmk, Rmv);
    Store(SoldCount, Sck, Scv);
    Store(Discounts, Dk, Dv);
}

void CommonMarketModel::ReadMaps() {
    Read(RandomProducts, Rmk, Rmv);
    Read(SoldCount, Sck, Scv);
    Read(Discounts, Dk, Dv);
}

}
