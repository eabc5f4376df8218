#pragma once

#include "meta/shop/ShopItemConfig.h"

namespace game {

/// An equipment item of chance: each call draws a new item from the whole catalogue. Unfinished: it announces itself
/// with an error.
class ShopItemEquipmentOfferConfig final : public ShopItemConfig {
public:
    game::Rarity Rarity = game::Rarity::Common;  ///< Not read yet.
    int32_t ShopSeedIndex = 0;                   ///< Not read yet.

    Ref<IReward> GetReward() override;
};

}
