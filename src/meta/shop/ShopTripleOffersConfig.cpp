/*
 * Binds the triple offers and their draw settings to content, and refuses a list that repeats an
 * offer name.
 */
#include "meta/shop/ShopTripleOffersConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/shop/ShopTripleOfferConfig.h"
#include "meta/shop/UniqueOfferNames.h"

namespace game {

DESCRIBE(ShopTripleOffersConfig, Asset) {
    FIELD(CheckNextTime);
    FIELD(RewardsCount);
    FIELD(Offers);
}

void ShopTripleOffersConfig::CheckContent() const {
    CheckUniqueOfferNames(Offers, "triple offer");
}

}
