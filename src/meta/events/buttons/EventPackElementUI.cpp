/*
 * Extends the shop card's price refresh with the parts that a pack item adds. The base refresh
 * runs first, and an item of another kind keeps just what that drew.
 */
#include "meta/events/buttons/EventPackElementUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/ItemListUI.h"
#include "meta/shop/EventShopItemConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(EventPackElementUI, MainShopItemUI) {
    FIELD(Sale).Optional();
    FIELD(RemainPurchasesCount).Optional();
    FIELD(Rewards).Optional();
    FIELD(RemainPurchaseCountStr);
}

void EventPackElementUI::RefreshPrice() {
    MainShopItemUI::RefreshPrice();
    const EventShopItemConfig* item = Cast<EventShopItemConfig>(Item.Get());
    if (!item) {
        return;
    }
    if (Rewards) {
        Rewards->Init(item->Rewards, false);
    }
    if (Sale) {
        Sale->SetText(Localized("common.sale_value_percent", item->SalePercent));
    }
    if (RemainPurchasesCount) {
        const std::int32_t remain = item->GetRemainPurchaseCount();
        // Zero clears the text, as for an item that EventPackUI still lists only for its ad; 3
        // puts 3 into the key's placeholder.
        RemainPurchasesCount->SetText(remain != 0 ? Localized(RemainPurchaseCountStr, remain) : std::string());
    }
}

}
