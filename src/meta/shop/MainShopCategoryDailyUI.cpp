/*
 * Walks the cards in order, locking those after the first item not bought, and then scrolls the
 * row.
 */
#include "meta/shop/MainShopCategoryDailyUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "meta/shop/MainShopItemDailyUI.h"
#include "meta/shop/ShopItemConfig.h"

#include <algorithm>
#include <optional>

namespace game {

DESCRIBE(MainShopCategoryDailyUI, MainShopCategoryUI) {
    FIELD(Scroll).Optional();
    METHOD(Refresh);
}

void MainShopCategoryDailyUI::WhenStarted() {
    // After the first layout, so that the scroll position holds.
    CallAfter(0.0f, &MainShopCategoryDailyUI::Refresh);
}

void MainShopCategoryDailyUI::Refresh() {
    std::optional<size_t> firstNotBought;
    for (size_t index = 0; index < Items.size(); ++index) {
        const Handle<MainShopItemUI>& card = Items[index];
        // Read before this card is tested, so the first card not bought stays open itself.
        const bool locked = firstNotBought.has_value();
        if (const Handle<MainShopItemDailyUI> daily = Cast<MainShopItemDailyUI>(card)) {
            daily->SetLocked(locked);
        }
        if (!firstNotBought && card && card->Item && !card->Item->IsBought()) {
            firstNotBought = index;
        }
    }
    if (Items.empty()) {
        return;
    }
    // With five cards and the third not bought, open is 2 and the row scrolls to index 3; with all
    // bought, open is 4 and the target stays at 4.
    const size_t open = firstNotBought.value_or(Items.size() - 1);
    ScrollToChild(std::min(open + 1, Items.size() - 1));
}

void MainShopCategoryDailyUI::ScrollToChild(size_t index) const {
    if (!Scroll || !Items[index]) {
        return;
    }
    // Rebuilt first, so that the scroll works from the cards' current positions.
    Layout::Rebuild(*Scroll);
    Scroll->ScrollIntoView(Items[index]->GetRectTransform());
}

}
