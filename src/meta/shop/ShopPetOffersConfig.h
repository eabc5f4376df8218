#pragma once

#include "engine/reflect/Asset.h"

#include <vector>

namespace game {

class ShopPetOfferConfig;

/// The rotating pet offers. Content: configs/Shop/ShopPetOffersConfig.
class ShopPetOffersConfig final : public Asset {
public:
    int32_t CheckNextTime = 3600;  ///< Seconds an empty slot waits before the next draw.
    std::vector<Ref<ShopPetOfferConfig>> Offers;

    /// Unique offer names.
    void CheckContent() const;
};

}
