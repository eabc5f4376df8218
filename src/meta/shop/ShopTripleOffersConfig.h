#pragma once

#include "engine/reflect/Asset.h"

#include <vector>

namespace game {

class ShopTripleOfferConfig;

/// The rotating triple offers. Content: configs/Shop/ShopTripleOffersConfig.
class ShopTripleOffersConfig final : public Asset {
public:
    int32_t CheckNextTime = 3600;  ///< Seconds an empty slot waits before the next draw.
    int32_t RewardsCount = 3;      ///< How many rewards a running offer shows.
    std::vector<Ref<ShopTripleOfferConfig>> Offers;

    /// Unique offer names.
    void CheckContent() const;
};

}
