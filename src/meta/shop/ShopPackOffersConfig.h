#pragma once

#include "engine/reflect/Asset.h"

#include <vector>

namespace game {

class ShopPackOfferConfig;

/// The rotating pack offers and their placements. Content: configs/Shop/ShopPackOffersConfig.
class ShopPackOffersConfig final : public Asset {
public:
    int32_t CheckNextTime = 3600;  ///< Seconds an empty placement waits before the next draw.
    int32_t BattleLosePlacementIndex = 0;
    std::vector<Ref<ShopPackOfferConfig>> Offers;

    /// Unique offer names.
    void CheckContent() const;
};

}
