/*
 * Describes the pack offer settings for reflection and runs the shared name check over the offers,
 * labelled as pack offers.
 */
#include "meta/shop/ShopPackOffersConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/shop/ShopPackOfferConfig.h"
#include "meta/shop/UniqueOfferNames.h"

namespace game {

DESCRIBE(ShopPackOffersConfig, Asset) {
    FIELD(CheckNextTime);
    FIELD(BattleLosePlacementIndex);
    FIELD(Offers);
}

void ShopPackOffersConfig::CheckContent() const {
    CheckUniqueOfferNames(Offers, "pack offer");
}

}
