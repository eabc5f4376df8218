/*
 * Shows the sale mark while at least one card's item still doubles its first purchase; empty cards
 * are passed over, and a block without cards hides it.
 */
#include "meta/shop/GemsShopCategoryUI.h"

#include "engine/reflect/Describe.h"
#include "meta/shop/MainShopItemUI.h"
#include "meta/shop/ShopItemConfig.h"

#include <algorithm>

namespace game {

DESCRIBE(GemsShopCategoryUI, MainShopCategoryUI) {
    FIELD(SalePanel);
}

void GemsShopCategoryUI::Refresh() {
    const bool doubled = std::any_of(Items.begin(), Items.end(), [](const Handle<MainShopItemUI>& card) {
        return card && card->Item && MainShopItemUI::FirstPurchaseDoubled(*card->Item);
    });
    SalePanel->SetActive(doubled);
}

}
