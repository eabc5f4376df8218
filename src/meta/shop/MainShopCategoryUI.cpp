/*
 * Fills a block by pairing items with cards: a card already at the item's index is reused,
 * otherwise one is instantiated and added to Items. The answer holds only the cards that were
 * filled, so it can be shorter than the item list.
 */
#include "meta/shop/MainShopCategoryUI.h"

#include "engine/reflect/Describe.h"
#include "meta/shop/MainShopItemUI.h"
#include "meta/shop/ShopItemConfig.h"

namespace game {

DESCRIBE(MainShopCategoryUI, Component) {
    FIELD(ItemUI);
    FIELD(Items).Optional();
    FIELD(CategoryType);
}

std::vector<Handle<MainShopItemUI>> MainShopCategoryUI::Init(MainShopConfig::ICategory& category) {
    std::vector<Handle<MainShopItemUI>> cards;
    const std::vector<Ref<ShopItemConfig>> items = category.GetItems();
    for (size_t index = 0; index < items.size(); ++index) {
        if (!items[index]) {
            continue;
        }
        const Handle<MainShopItemUI> card = CardAt(index, *items[index]);
        if (!card) {
            continue;
        }
        // A card from the template may be inactive, so it is switched on before it is filled.
        card->GetSceneObject().SetActive(true);
        card->Init(items[index]);
        cards.push_back(card);
    }
    CategoryType = category.Type();
    return cards;
}

Handle<MainShopItemUI> MainShopCategoryUI::CardAt(size_t index, const ShopItemConfig& item) {
    if (index < Items.size() && Items[index]) {
        return Items[index];
    }
    const Handle<SceneObject> custom = item.GetCustomItemUI();
    // Without a default card to stand beside, a custom card goes directly under the block.
    const Handle<Transform> parent = ItemUI ? ItemUI->GetTransform().Parent() : Handle<Transform>(&GetTransform());
    Handle<MainShopItemUI> card;
    if (custom) {
        // The item's own card wins over the default; with neither, the item gets no card.
        card = Instantiate(custom, parent)->GetComponent<MainShopItemUI>();
    } else if (ItemUI) {
        card = Instantiate(ItemUI, parent);
    }
    if (card) {
        Items.push_back(card);
    }
    return card;
}

}
