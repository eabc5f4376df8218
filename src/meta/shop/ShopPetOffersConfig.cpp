/*
 * Describes the pet offer settings for reflection and runs the shared name check over the
 * configured offers.
 */
#include "meta/shop/ShopPetOffersConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/shop/ShopPetOfferConfig.h"
#include "meta/shop/UniqueOfferNames.h"

namespace game {

DESCRIBE(ShopPetOffersConfig, Asset) {
    FIELD(CheckNextTime);
    FIELD(Offers);
}

void ShopPetOffersConfig::CheckContent() const {
    CheckUniqueOfferNames(Offers, "pet offer");
}

}
