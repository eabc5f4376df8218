/*
 * Puts the first reward of the offer's first purchase on the icon and lets the info button open
 * that icon's details. An offer with no purchase or reward leaves both untouched.
 */
#include "meta/shop/OneItemOfferUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/shop/OfferConfig.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(OneItemOfferUI, SinglePurchaseOfferUI) {
    FIELD(Item);
    FIELD(InfoButton).Optional();
}

void OneItemOfferUI::Init(const Ref<OffersComponent::Offer>& offer) {
    SinglePurchaseOfferUI::Init(offer);
    const OfferConfig& config = *Offer->Config();
    if (config.Purchases.empty() || config.Purchases.front()->Rewards.empty()) {
        return;
    }
    Item->Init(config.Purchases.front()->Rewards.front());
    if (InfoButton) {
        // Init can run again on the same popup; without this, old listeners would pile up.
        InfoButton->onClick().Clear();
        const Handle<ItemIconUI> icon = Item;
        InfoButton->onClick().Add([icon] {
            if (icon) {
                icon->ShowItemInfo();
            }
        });
    }
}

}
