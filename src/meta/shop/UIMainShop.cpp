// The window router's doors to the shop tab's shops and to the main shop's categories.
#include "core/routines/RoutineHelper.h"
#include "meta/menu/UI.h"
#include "meta/shop/CategoryType.h"
#include "meta/shop/MainShopScreen.h"
#include "meta/shop/ShopTabs.h"
#include "meta/shop/ShopType.h"

namespace game {

void UI::OpenShop(ShopType type) {
    OpenShopTab();
    if (const Handle<ShopTabs> tabs = ShopTabs::Shown()) {
        tabs->SelectShop(type);
    }
}

void UI::OpenMainShop(CategoryType category) {
    OpenShop(ShopType::Main);
    // The blocks take their places in the layout first.
    RoutineHelper::InvokeWithFrameDelay([category] {
        if (const Handle<MainShopScreen> screen = MainShopScreen::Shown()) {
            screen->ScrollToCategory(category, 0);
        }
    });
}

}
