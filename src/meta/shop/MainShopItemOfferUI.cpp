/*
 * Fills a shop card from a one-time offer after the base card has drawn the price and state. An
 * item of another type gets just the base drawing. A redraw also replaces the offer's own view
 * object.
 */
#include "meta/shop/MainShopItemOfferUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/ItemListUI.h"
#include "meta/shop/ShopOfferConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(MainShopItemOfferUI, MainShopItemUI) {
    FIELD(Caption);
    FIELD(Description);
    FIELD(CostOld).Optional();
    FIELD(Sale);
    FIELD(Rewards);
    FIELD(ViewParent).Optional();
}

ShopOfferConfig* MainShopItemOfferUI::Offer() const {
    return dynamic_cast<ShopOfferConfig*>(Item.Get());
}

void MainShopItemOfferUI::RefreshPrice() {
    if (!Item) {
        return;
    }
    MainShopItemUI::RefreshPrice();
    const ShopOfferConfig* offer = Offer();
    if (!offer) {
        return;
    }
    // Redraws repeat, so the previous view is destroyed first; otherwise views would pile up under
    // ViewParent. View stays null when the offer has none.
    if (View) {
        Destroy(*View);
        View = nullptr;
    }
    if (offer->View && ViewParent) {
        View = Instantiate(offer->View, ViewParent);
    }
    Rewards->Init(offer->Rewards, true);
    Caption->SetText(Localized(offer->Caption));
    Description->SetText(Localized(offer->Description));
    if (CostOld) {
        CostOld->SetText(offer->OldPrice ? offer->OldPrice->AmountText() : std::string());
    }
    Sale->SetText(Localized("common.sale_value_percent", offer->SalePercent));
}

}
