#include "meta/shop/ShopPackOffersConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/shop/ShopPackOfferConfig.h"

#include <set>

namespace game {

DESCRIBE(ShopPackOffersConfig, Asset) {
    FIELD(CheckNextTime);
    FIELD(BattleLosePlacementIndex);
    FIELD(Offers);
}

void ShopPackOffersConfig::CheckContent() const {
    std::set<std::string> names;
    for (const Ref<ShopPackOfferConfig>& offer : Offers) {
        if (offer && !names.insert(offer->Id()).second) {
            Throw("The pack offer " + offer->Id() + " is listed twice");
        }
    }
}

}
