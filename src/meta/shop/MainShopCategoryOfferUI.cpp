/*
 * Takes its cards from the carousel instead of making them: of the category only the type is read,
 * and inactive pages are collected too, so pages hidden at this moment are still answered.
 */
#include "meta/shop/MainShopCategoryOfferUI.h"

#include "engine/reflect/Describe.h"
#include "meta/shop/MainShopItemOfferUI.h"
#include "meta/shop/MainShopOfferScrollerUI.h"

namespace game {

DESCRIBE(MainShopCategoryOfferUI, MainShopCategoryUI) {
    FIELD(Scroller);
}

std::vector<Handle<MainShopItemUI>> MainShopCategoryOfferUI::Init(MainShopConfig::ICategory& category) {
    CategoryType = category.Type();
    std::vector<Handle<MainShopItemUI>> cards;
    for (const Handle<MainShopItemOfferUI>& card :
         Scroller->GetComponentsInChildren<MainShopItemOfferUI>(Inactive::Include)) {
        cards.push_back(card);
    }
    return cards;
}

}
