/*
 * Adds a reward list to the one-purchase popup, filled from the first configured purchase.
 */
#include "meta/shop/ManyItemsOfferUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/ItemListUI.h"
#include "meta/shop/OfferConfig.h"

namespace game {

DESCRIBE(ManyItemsOfferUI, SinglePurchaseOfferUI) {
    FIELD(Items).Optional();
}

void ManyItemsOfferUI::Init(const Ref<OffersComponent::Offer>& offer) {
    // Offer is not set here, so the base Init has to run before it is read below.
    SinglePurchaseOfferUI::Init(offer);
    const OfferConfig& config = *Offer->Config();
    if (Items && !config.Purchases.empty()) {
        Items->Init(config.Purchases.front()->Rewards, true);
    }
}

}
