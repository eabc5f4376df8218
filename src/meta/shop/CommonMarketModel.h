#pragma once

#include "meta/profile/ProfileComponentWithData.h"

#include <cstdint>
#include <map>
#include <vector>

namespace game {

/// The saved state of a market: the period whose products are set up, and by slot the pool entry drawn, the purchases
/// made and the discount drawn. The maps are saved as pairs of lists, filled just before saving and read back at load.
class CommonMarketModel : public ProfileComponentWithData::IData {
public:
    int32_t ActiveNum = 0;
    std::map<int32_t, int32_t> RandomProducts;  ///< Slot -> pool index.
    std::map<int32_t, int32_t> SoldCount;       ///< Slot -> purchases this period.
    std::map<int32_t, int32_t> Discounts;       ///< Slot -> percent.
    std::vector<int32_t> Rmk, Rmv, Sck, Scv, Dk, Dv;

    /// Copies the maps into their lists.
    void StoreMaps();
    /// Rebuilds the maps from their lists.
    void ReadMaps();
};

}
