// The window router's doors to the shop tab's shops and to the main shop's categories.
#include "core/routines/RoutineHelper.h"
#include "meta/menu/TabSelector.h"
#include "meta/menu/UI.h"
#include "meta/shop/CategoryType.h"
#include "meta/shop/MainShopScreen.h"
#include "meta/shop/ShopTabs.h"
#include "meta/shop/ShopType.h"

namespace game {

Handle<ShopTabs> UI::GetShopTabs() {
    const Handle<TabSelector> selector = GetTabSelector();
    return selector ? selector->ShopTabs() : nullptr;
}

void UI::OpenShop(ShopType type) {
    OpenShopTab();
    if (const Handle<ShopTabs> tabs = GetShopTabs()) {
        tabs->SelectShop(type);
    }
}

void UI::OpenMainShop(CategoryType category) {
    OpenShop(ShopType::Main);
    // The blocks take their places in the layout first.
    RoutineHelper::InvokeWithFrameDelay([category] {
        const Handle<ShopTabs> tabs = GetShopTabs();
        if (tabs && tabs->MainShopUI) {
            tabs->MainShopUI->ScrollToCategory(category, 0);
        }
    });
}

}
